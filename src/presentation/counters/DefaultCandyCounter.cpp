/*
 * Shows a count through a single widget that holds both icon and number. Initialisation builds the
 * widget and sizes it to the window; the other methods forward to it. The widget pointer doubles
 * as the sign of being initialised: while it is null, calls here do nothing and the icon is null.
 */
#include "presentation/counters/DefaultCandyCounter.h"

#include "engine/core/Controller.h"
#include "engine/scene/Sprite.h"
#include "shell/localisation/FontUtil.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr int CounterTag = 9108;
constexpr std::uint8_t IconOpacity = 80;

} // namespace

void DefaultCandyCounter::initWithExistingCandiesCountTotalCandiesToCollectXYIconName(int existing, int, float x,
                                                                                      float y,
                                                                                      const std::string& iconName) {
    const Size window = controller().getWindowSize();
    // Sizes follow the window: at 1600 by 900 the icon is 100 wide and the number 45 high.
    const float iconWidth = window.width / 16;
    // The widget must be stored first, because `getIcon()` below reads it from the member.
    setCandiesEaten(IconWithText::create());
    candiesEaten->init1(std::to_string(existing), FontUtil::scoreFont(), FontUtil::smallFontSize(), {x, y}, CounterTag,
                        VantorelColor::whiteColor(), iconName, IconWithText::FrameFormat, {iconWidth, 0});
    // Scaling comes after `init1`, as it needs the icon and the label to exist.
    candiesEaten->updateIconScaleAndLabelScale(scaleToWidth(*getIcon(), iconWidth),
                                               scaleToHeight(*candiesEaten->getLabel(), window.height / 20));
    getIcon()->setOpacity(IconOpacity);
}

void DefaultCandyCounter::updateAndTotalCandiesToCollectAndTagAndIsVisibleWithDuration(int existing, int, int tag,
                                                                                       bool visible, float) {
    if (candiesEaten)
        candiesEaten->updateAndTagAndIsVisible(std::to_string(existing), tag, visible);
}

void DefaultCandyCounter::onBeforeExit() {
    // The member is emptied before the removal, so the counter already counts as having no nodes,
    // while the local reference keeps the widget alive until it has left its parent.
    if (const auto button = std::exchange(candiesEaten, nullptr))
        button->removeFromParent();
}

void DefaultCandyCounter::setPosition(Vec2 position) {
    if (candiesEaten)
        candiesEaten->updateIconPositionAndLabelPosition(position, position);
}

void DefaultCandyCounter::inflateDeflateFor(float duration) {
    if (candiesEaten)
        candiesEaten->inflateDeflateFor(duration);
}

void DefaultCandyCounter::fadeToDuration(float fraction, float duration) {
    if (candiesEaten)
        candiesEaten->fadeToDuration(fraction, duration);
}

Node* DefaultCandyCounter::getIcon() const {
    return candiesEaten ? candiesEaten->getIconSprite() : nullptr;
}
