/*
 * Turns a weight into a balloon by overriding its look, body, gravity and pieces; the rest stays
 * with the base class.
 */
#pragma once

#include "level/draggable/Weight.h"

/// A balloon: a negative weight, which rises and pulls a beam upwards.
class FlyingWeight : public Weight {
public:
    static engine::RefPtr<FlyingWeight> create(GameBoard* board, int value, bool showText, bool nonMovable);
    using Weight::Weight;

    bool init() override;
    void activatePhysics() override;
    void onTouchEnded(const engine::Touch& touch) override;
    float getDefaultGravityScale() const override { return -1; }

protected:
    std::string getFrozenImage() const override;
    std::string getFrozenIceCubesImage() const override { return {}; }
    // -1 has no smaller whole pieces, so halving starts at -2.
    bool canBeHalved() const override { return getValue() < -1; }
    engine::RefPtr<Weight> createPiece(int pieceValue) const override;
};
