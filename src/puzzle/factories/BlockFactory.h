#pragma once

#include "puzzle/factories/PipeFactory.h"

class Block;

/// The pipe that drops a block at each tap. A level may keep it hidden and deaf until a tip shows it.
class BlockFactory : public PipeFactory {
public:
    static engine::RefPtr<BlockFactory> create(int tag, GameBoard* board, engine::Vec2 position, int unitValue);
    BlockFactory(int tag, GameBoard* board, engine::Vec2 position, int unitValue);

    /// A BigBlock above 100.
    static engine::RefPtr<Block> createBlock(GameBoard* board, int value, bool nonMovable);

    bool init() override;

private:
    void produceUserInputObject() override;
    engine::RefPtr<UserInputObject> createProduct() const override;
    float getProductRotation(const UserInputObject& /*product*/) const override { return 90; }
    engine::RefPtr<engine::Sprite> createSample() const override;
};
