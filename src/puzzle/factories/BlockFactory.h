#pragma once

#include "puzzle/factories/BaseFactory.h"

class Block;

/// The pipe that drops a block at each tap.
class BlockFactory : public BaseFactory {
public:
    static engine::RefPtr<BlockFactory> create(int tag, GameBoard* board, engine::Vec2 position, int unitValue);

    /// A BigBlock above 100.
    static engine::RefPtr<Block> createBlock(GameBoard* board, int value, bool nonMovable);
};
