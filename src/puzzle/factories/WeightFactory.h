#pragma once

#include "puzzle/factories/BaseFactory.h"

class Weight;

/// The pipe that drops a weight at each tap.
class WeightFactory : public BaseFactory {
public:
    static engine::RefPtr<WeightFactory> create(int tag, GameBoard* board, engine::Vec2 position, int unitValue);

    /// A balloon below 0.
    static engine::RefPtr<Weight> createWeight(GameBoard* board, int value, bool nonMovable);
};
