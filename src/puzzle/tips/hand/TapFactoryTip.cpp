#include "puzzle/tips/hand/TapFactoryTip.h"

#include "engine/core/NotificationCenter.h"
#include "puzzle/PuzzleEvents.h"
#include "puzzle/factories/WaterFactory.h"
#include "puzzle/tips/hand/Gesture.h"

#include <algorithm>

using namespace engine;

namespace {

/// How far below the window's top edge the pipe is tapped: in heights of the hand, and at most in heights of the pipe.
constexpr float ReachInHands = 0.4f;
constexpr float LongestReachInPipes = 0.8f;

} // namespace

void TapFactoryTip::setUp() {
    TapTip::setUp();
    if (getGesture())
        notifications().addObserver(this, PuzzleNotification::TappedOnBlockFactory, [this] { tappedOnBlockFactory(); });
}

Vec2 TapFactoryTip::getFingertip(const Node& factory) const {
    // A pump's own position lies on the rim of its button.
    if (const Node* button = factory.getChildByTag(WaterFactory::WaterButtonTag))
        return factory.convertToWorldSpace(button->getPosition());
    // The hand grows with the window's width and the pipe with its height.
    const float reach =
        std::min(ReachInHands * getGesture()->getScaledHeight(), LongestReachInPipes * factory.getScaledSize().height);
    return {factory.getPosition().x, windowSize.height - reach};
}
