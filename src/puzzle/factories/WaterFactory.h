#pragma once

#include "puzzle/factories/BaseFactory.h"

/// The button that pumps water into the balloon on the nozzle.
class WaterFactory : public BaseFactory {
public:
    static engine::RefPtr<WaterFactory> create(int tag, GameBoard* board, engine::Vec2 position, int unitValue);
};
