/*
 * Shows progress towards a total as a bar that fills from 0 to 100. Initialisation picks the
 * pictures from the icon name and sets the value at once; later updates move it there in equal
 * steps over a duration. A related text, if there is one, shares the bar's opacity and removal.
 * Once removed, the counter has no bar, and its setters do nothing to it.
 */
#include "presentation/counters/ProgressBarCandyCounter.h"

#include "engine/core/Controller.h"
#include "engine/ui/LoadingBar.h"
#include "presentation/effects/VantorelFadeTo.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr int SliderTag = 500;
constexpr int SliderBackgroundTag = 100;
constexpr int SliderZOrder = 1;
constexpr std::uint8_t BackgroundOpacity = 89;
constexpr int UpdateSteps = 10;
constexpr float Full = 100;
/// Ten float steps may add up to a hair more than their sum.
constexpr float Rounding = 0.001f;

// A total below 1 gives 0 and avoids a division by zero. The result is not capped: 3 of 12 gives
// 25, and 15 of 12 gives 125.
float percentage(int existing, int total) {
    return total < 1 ? 0 : static_cast<float>(existing) / static_cast<float>(total) * Full;
}

RefPtr<Slider> createSlider(const std::string& iconName) {
    // A name without "bar_" does not select a picture at all; such counters share the long default
    // bar.
    if (iconName.find("bar_") == std::string::npos)
        return Slider::create(Sprite::create("Game-Assets/image/vantorel/result/counter_background_long.png"),
                              Sprite::create("Game-Assets/image/vantorel/result/candy_counter_bar_long.png"), nullptr);

    // A slash in the icon name means that pictures are loaded as files; otherwise they are sprite
    // frames. The choice covers the background as well. For example, "bar_small_x" takes the
    // frames "bar_small_bg.png" and "bar_small_x_fg.png".
    const auto load = [isFile = iconName.find('/') != std::string::npos](const std::string& picture) {
        return isFile ? Sprite::create(picture) : Sprite::createWithFrameName(picture);
    };
    const bool small = iconName.find("small") != std::string::npos;
    return Slider::create(load(small ? "bar_small_bg.png" : "bar_bg.png"), load(iconName + "_fg.png"), nullptr);
}

} // namespace

void ProgressBarCandyCounter::initWithExistingCandiesCountTotalCandiesToCollectXYIconName(int existing, int total,
                                                                                          float x, float y,
                                                                                          const std::string& iconName) {
    setPowerBar(createSlider(iconName));
    powerBar->getBackground().setOpacity(BackgroundOpacity);
    powerBar->getBackground().setTag(SliderBackgroundTag);
    powerBar->setTag(SliderTag);
    powerBar->setPosition({x, y});
    powerBar->setValue(percentage(existing, total));
    scaleToWidth(*powerBar, controller().getWindowSize().width * 0.15f);
}

void ProgressBarCandyCounter::updateAndTotalCandiesToCollectAndTagAndIsVisibleWithDuration(int existing, int total, int,
                                                                                           bool, float duration) {
    if (!powerBar || total == 0)
        return;
    // The change is fixed when the update starts. From 20 to 3 of 4, which is 75, each of the ten
    // steps adds 5.5; with a duration of 1 they are 0.1 apart. A lower target gives a negative
    // change and drains the bar.
    const float change = (percentage(existing, total) - powerBar->getValue()) / UpdateSteps;
    // The step holds a plain pointer, so the action must not outlive the bar.
    const auto step = [bar = powerBar.get(), change] {
        // A step that would pass the full mark is skipped, not shortened. From 90 towards 125 the
        // change is 3.5, so the bar reaches 97 and stays there.
        if (bar->getValue() + change <= Full + Rounding)
            bar->setValue(bar->getValue() + change);
    };
    runAction(act::repeat(act::after(duration / UpdateSteps, step), UpdateSteps));
}

void ProgressBarCandyCounter::onBeforeExit() {
    // The bar has to leave its parent before the pointer is reset, since the removal finds it
    // through that pointer.
    removeFromParentAndCleanup(true);
    if (relatedText)
        relatedText->removeFromParent();
    powerBar.reset();
    relatedText.reset();
}

// The requested z is ignored; the bar has a fixed order among its siblings.
void ProgressBarCandyCounter::addToParentZ(Node* parent, int) {
    parent->addChild(powerBar, SliderZOrder);
}

// Unlike `onBeforeExit`, this keeps the bar, so it can be added to a parent again.
void ProgressBarCandyCounter::removeFromParentAndCleanup(bool withCleanup) {
    if (powerBar)
        powerBar->removeFromParent(withCleanup);
}

void ProgressBarCandyCounter::setPosition(Vec2 position) {
    if (powerBar)
        powerBar->setPosition(position);
}

void ProgressBarCandyCounter::setScale(float scale) {
    if (powerBar)
        powerBar->setScale(scale);
}

void ProgressBarCandyCounter::setScaleY(float scale) {
    if (powerBar)
        powerBar->setScaleY(scale);
}

// Sets the background and the progress picture as well as the bar, which replaces the fainter
// background set at initialisation.
void ProgressBarCandyCounter::setOpacity(std::uint8_t opacity) {
    if (powerBar) {
        powerBar->setOpacity(opacity);
        powerBar->getBackground().setOpacity(opacity);
        powerBar->getProgress().setOpacity(opacity);
    }
    if (relatedText)
        relatedText->setOpacity(opacity);
}

void ProgressBarCandyCounter::inflateDeflateFor(float duration) {
    runAction(VantorelUtil::buildInflateDeflateSequence(duration));
}

void ProgressBarCandyCounter::fadeToDuration(float fraction, float duration) {
    runAction(VantorelFadeTo::create(duration, fraction));
}
