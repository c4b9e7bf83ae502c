#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "presentation/counters/BaseCandyCounter.h"

/// Shows a count as a bar that fills towards the total.
class ProgressBarCandyCounter : public BaseCandyCounter {
public:
    static engine::RefPtr<ProgressBarCandyCounter> create() { return engine::makeRef<ProgressBarCandyCounter>(); }

    /// `iconName` is the stem of a "bar_" frame. Any other name, such as "long", gives the long bar.
    void initWithExistingCandiesCountTotalCandiesToCollectXYIconName(int existing, int total, float x, float y,
                                                                     const std::string& iconName) override;
    /// Moves the bar in ten steps, skipping one that would overfill it. Tag and visibility play no part.
    void updateAndTotalCandiesToCollectAndTagAndIsVisibleWithDuration(int existing, int total, int tag, bool visible,
                                                                      float duration) override;
    void onBeforeExit() override;

    /// Always at z 1.
    void addToParentZ(engine::Node* parent, int z) override;
    void removeFromParentAndCleanup(bool withCleanup);
    void setPosition(engine::Vec2 position) override;
    void setScale(float scale);
    void setScaleY(float scale);
    void setOpacity(std::uint8_t opacity);
    void inflateDeflateFor(float duration) override;
    void fadeToDuration(float fraction, float duration) override;

    float getWidth() const override { return powerBar ? powerBar->getScaledSize().width : 0; }
    engine::Node* getIcon() const override { return getProgressBackground(); }
    engine::Vec2 getIconPosition() const override { return powerBar ? powerBar->getPosition() : engine::Vec2{}; }
    engine::Slider* getPowerBar() const { return powerBar.get(); }
    void setPowerBar(engine::RefPtr<engine::Slider> slider) { powerBar = std::move(slider); }
    engine::Sprite* getProgressBackground() const { return powerBar ? &powerBar->getBackground() : nullptr; }
    /// A label that fades and leaves with the bar.
    engine::Label* getRelatedText() const { return relatedText.get(); }
    void setRelatedText(engine::RefPtr<engine::Label> label) { relatedText = std::move(label); }

private:
    engine::Node* getRootNode() const override { return powerBar.get(); }

    engine::RefPtr<engine::Slider> powerBar;
    engine::RefPtr<engine::Label> relatedText;
};
