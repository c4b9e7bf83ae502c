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
    CLSLOG("Flying Mass %f ", body->GetMass());
}

std::string FlyingWeight::getFrozenImage() const {
    return "Game-Assets/image/vantorel/levelObjects/frozen_balloon.png";
}

RefPtr<Weight> FlyingWeight::createPiece(int pieceValue) const {
    return FlyingWeight::create(getGameBoard(), pieceValue, getShowText(), false);
}
