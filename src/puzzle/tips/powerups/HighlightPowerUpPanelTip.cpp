/*
 * Flies one icon of the power-up panel into view, enlarged, and back again while a voice explains
 * its count. start() leaves the work to the next frame, where setUp() looks up the icon, notes its
 * resting place and scale, and builds the whole sequence of flights. The last step ends the tip,
 * and cleanup() uses the noted values to put the icon back even if a flight was cut short.
 */
#include "puzzle/tips/powerups/HighlightPowerUpPanelTip.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "presentation/widgets/IconWithText.h"
#include "puzzle/powerups/PowerUpPanel.h"
#include "shell/NodeTags.h"

using namespace engine;

namespace {

constexpr float FlightSeconds = 1;
constexpr float ShowSeconds = 1;
constexpr float FadeSeconds = 2;
constexpr float Magnification = 2;

// The icon grows about the window's corner, which carries it up and to the right; these shares of the window bring it
// back into view.
constexpr float ShiftDown = 1.25f;
constexpr float ShiftLeft = 0.5f;
constexpr float ScissorsShiftLeft = 0.25f;

/// An IconWithText's own setter moves its parts within it, and forgets where the panel had put the count.
void placeWhole(Node& icon, Vec2 place) {
    icon.Node::setPosition(place);
}

} // namespace

void HighlightPowerUpPanelTip::start() {
    Tip::start();
    onNextFrame([this] { setUp(); });
}

void HighlightPowerUpPanelTip::setUp() {
    PowerUpPanel* panel = findPowerUpPanel();
    icon = panel ? panel->getChildByTag<IconWithText>(getPowerUpTag()) : nullptr;
    if (!icon)
        return;
    // With the icon at z 5 the mask goes to 5 and the icon to 6, so the icon alone rises above the
    // dimming.
    addMask(panel, icon->getZOrder());
    icon->setZOrder(icon->getZOrder() + 1);
    restingPlace = icon->getPosition();
    restingScale = icon->getScale();

    // The fade on the icon's children takes 2 + 1 + 2 seconds and starts at once, without the
    // delay that the flight waits for.
    icon->runActionOnChildren(
        act::sequence({act::fadeTo(FadeSeconds, PowerUpPanel::PulseOpacity), act::delay(ShowSeconds),
                       act::fadeTo(FadeSeconds, PowerUpPanel::RestingOpacity)}));
    const auto explain = [this] {
        showMask(findPowerUpPanel());
        say({getLines().howManyAreLeft, VoiceOverFactory::PauseLine});
    };
    runOn(*icon.get(), act::sequence({
                           act::after(getRepeatAfter(), explain),
                           fly(getShowPlace(), Magnification * restingScale),
                           act::delay(ShowSeconds),
                           fly(restingPlace, restingScale),
                           act::call([this] { stopAndExecuteNext(); }),
                       }));
}

Vec2 HighlightPowerUpPanelTip::getShowPlace() const {
    const float left = getPowerUpTag() == ScissorsIconTag ? ScissorsShiftLeft : ShiftLeft;
    const Vec2 shift{windowSize.width * left, windowSize.height * ShiftDown};
    // Both conversions go through the icon's own transform, so they cancel out for restingPlace
    // and only turn the shift from window units into the icon's.
    return icon->convertToNodeSpace(icon->convertToWorldSpace(restingPlace) - shift);
}

RefPtr<Action> HighlightPowerUpPanelTip::fly(Vec2 place, float scale) {
    // The start position is read when the tween hands over its node, not when fly() is called,
    // because the flight back is built before the flight out has moved the icon.
    const auto move = makeRef<Tween>(FlightSeconds, [place](Node& node) {
        return
            [&node, place, from = node.getPosition()](float progress) { placeWhole(node, from.lerp(place, progress)); };
    });
    return act::together({move, act::scaleTo(FlightSeconds, scale)});
}

void HighlightPowerUpPanelTip::cleanup() {
    Tip::cleanup();
    // The icon is found only in setUp(), so a tip that ends before that has nothing to put back.
    if (!icon)
        return;
    placeWhole(*icon.get(), restingPlace);
    icon->setScale(restingScale);
}
