#include "level/draggable/FlyingWeight.h"

#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <box2d/b2_body.h>

#include <cstdlib>

using namespace engine;

namespace {

constexpr auto Image = "Game-Assets/image/vantorel/levelObjects/balloon.png";
constexpr float HeightInWeights = 1.2f;
constexpr float NumberShare = 0.5f;
/// Without it a tied balloon would swing to and fro for ever.
constexpr float AirDrag = 1;
/// The share of the window's width, from the left, that the pause button may cover.
constexpr float PauseCornerShare = 0.12f;

} // namespace

RefPtr<FlyingWeight> FlyingWeight::create(GameBoard* board, int value, bool showText, bool nonMovable) {
    return makeNode<FlyingWeight>(board, value, showText, nonMovable);
}

bool FlyingWeight::init() {
    const float side = getSingleUnitScaledSize(getGameBoard()).width;
    setTexture(Image);
    setName("Balloon");
    scaleToHeight(*this, HeightInWeights * side);
    if (getShowText())
        addValueLabel(std::abs(getValue()), NumberShare * side);
    return true;
}

void FlyingWeight::activatePhysics() {
    CLSLOG("FlyWeight Activating physics: %s", className().c_str());
    createWeightBody();
    body->SetLinearDamping(AirDrag);
    CLSLOG("Flying Mass %f ", body->GetMass());
}

void FlyingWeight::onTouchEnded(const Touch& touch) {
    // Behind the pause button, a balloon could not be picked up again.
    const float covered = PauseCornerShare * windowSize.width - convertToWorldSpace(Vec2()).x;
    if (!isNonMovable() && covered > 0)
        setTransformWithPhysics(getPosition() + Vec2(covered, 0), 0);
    Weight::onTouchEnded(touch);
}

std::string FlyingWeight::getFrozenImage() const {
    return "Game-Assets/image/vantorel/levelObjects/frozen_balloon.png";
}

RefPtr<Weight> FlyingWeight::createPiece(int pieceValue) const {
    return FlyingWeight::create(getGameBoard(), pieceValue, getShowText(), false);
}
