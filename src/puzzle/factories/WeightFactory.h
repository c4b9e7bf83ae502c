#pragma once

#include "puzzle/factories/PipeFactory.h"

class Weight;

/// The pipe that drops a weight at each tap. Balloons count downwards, so a pipe of them never runs dry.
class WeightFactory : public PipeFactory {
public:
    static engine::RefPtr<WeightFactory> create(int tag, GameBoard* board, engine::Vec2 position, int unitValue);
    WeightFactory(int tag, GameBoard* board, engine::Vec2 position, int unitValue);

    /// A balloon below 0.
    static engine::RefPtr<Weight> createWeight(GameBoard* board, int value, bool nonMovable);

private:
    engine::RefPtr<UserInputObject> createProduct() const override;
    float getProductRotation(const UserInputObject& product) const override;
    engine::RefPtr<engine::Sprite> createSample() const override;
    float getLabelSize() const override;
};
