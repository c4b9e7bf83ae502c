#pragma once

#include "level/draggable/UserInputObject.h"

/// A box with a number, to be hung on a beam.
class Weight : public UserInputObject {
public:
    /// The value is not 0.
    static engine::RefPtr<Weight> create(GameBoard* board, int value, bool showText, bool nonMovable);
    Weight(GameBoard* board, int value, bool showText, bool nonMovable);

    /// A weight's square, in points.
    static engine::Size getSingleUnitScaledSize(const GameBoard* board);
    /// The picture of a weight of 1, twice as wide as `sizeInPixels`.
    static engine::RefPtr<engine::Sprite> getIndividualWeight(engine::Size sizeInPixels);

    bool init() override;
    void onExit() override;
    std::string className() const override { return "Weight"; }
    void activatePhysics() override;
    void resetGravitationalScale() override;
    engine::Rect getTouchRect(const engine::Node& node) const override;
    /// The touch rectangles of neighbours overlap, so a weight leaves a touch to one that is nearer.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    bool beginContact(LevelObject* other) override;
    /// Whether this weight can be glued to the other; two that would cancel out cannot.
    bool canConsume(LevelObject* other) override;
    /// Replaces both by a box of their sum.
    void onConsume(LevelObject* other) override;
    /// Halves the weight. That takes having scissors, but uses none up.
    float onRayCast(const SwipeHit& hit) override;

protected:
    void createWeightBody();
    bool isBigDragParticles() const override { return true; }
    virtual bool canBeHalved() const { return getValue() > 1; }
    /// A movable piece of this object's own kind.
    virtual engine::RefPtr<Weight> createPiece(int pieceValue) const;

private:
    bool isWithinReach(const engine::Touch& touch) const;
    void halve(const SwipeHit& hit);
    void putInMyPlace(Weight& successor, engine::Vec2 position, float degrees) const;
};
