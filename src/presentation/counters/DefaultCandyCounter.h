#pragma once

#include "presentation/counters/BaseCandyCounter.h"
#include "presentation/widgets/IconWithText.h"

/// Shows a count as an icon with a number beside it. The total and the duration play no part.
class DefaultCandyCounter : public BaseCandyCounter {
public:
    static engine::RefPtr<DefaultCandyCounter> create() { return engine::makeRef<DefaultCandyCounter>(); }

    /// `iconName` is the stem of a sprite frame.
    void initWithExistingCandiesCountTotalCandiesToCollectXYIconName(int existing, int total, float x, float y,
                                                                     const std::string& iconName) override;
    void updateAndTotalCandiesToCollectAndTagAndIsVisibleWithDuration(int existing, int total, int tag, bool visible,
                                                                      float duration) override;
    void onBeforeExit() override;

    void addToParentZ(engine::Node* parent, int z) override { parent->addChild(candiesEaten, z); }
    /// Puts the icon and the number on the same point.
    void setPosition(engine::Vec2 position) override;
    void inflateDeflateFor(float duration) override;
    void fadeToDuration(float fraction, float duration) override;

    float getWidth() const override { return candiesEaten ? candiesEaten->rectangle().size.width : 0; }
    engine::Node* getIcon() const override;
    engine::Vec2 getIconPosition() const override { return candiesEaten ? candiesEaten->position() : engine::Vec2{}; }
    IconWithText* getCandiesEaten() const { return candiesEaten.get(); }
    void setCandiesEaten(engine::RefPtr<IconWithText> button) { candiesEaten = std::move(button); }

private:
    engine::Node* getRootNode() const override { return candiesEaten.get(); }

    engine::RefPtr<IconWithText> candiesEaten;
};
