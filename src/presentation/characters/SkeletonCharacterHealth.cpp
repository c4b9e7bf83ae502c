// A character's health, and the bar that shows it.

#include "presentation/characters/SkeletonCharacter.h"

#include "engine/actions/Actions.h"
#include "presentation/counters/ProgressBarCandyCounter.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr Vec2 IndicatorPosition{0, 120};
constexpr float EmptyBarLingersSeconds = 0.5f;

struct Threshold {
    int percentage;
    LifeStatus reaction;
};

/// The gravest first.
constexpr Threshold Thresholds[] = {{0, LifeStatus::Finished}, {40, LifeStatus::BadlyHurt}, {70, LifeStatus::Hurt}};

} // namespace

void SkeletonCharacter::addHealthIndicator() {
    if (!hasHealth())
        return;
    const auto bar = ProgressBarCandyCounter::create();
    bar->initWithExistingCandiesCountTotalCandiesToCollectXYIconName(
        getShotsCount(), getTotalShotsCount(), IndicatorPosition.x, IndicatorPosition.y, "bar_enemy_small");
    bar->addToParentZ(characterLayer.get(), 0);
    bar->setScale(VantorelUtil::isTablet() ? 1 : 0.5f);
    bar->getProgressBackground()->setOpacity(Opaque);
    setHealthIndicator(bar);
    // A loss of 0 just brings the bar in line with the current counts.
    reduceHealthBy(0);
}

void SkeletonCharacter::setHealthIndicator(RefPtr<BaseCandyCounter> indicator) {
    healthIndicator = std::move(indicator);
}

void SkeletonCharacter::setShotsNeeded(int shots) {
    if (shots < 0)
        return;
    setShotsCount(shots);
    setTotalShotsCount(shots);
    // Zero shots are accepted but do not revive a dead character; with a total of 0,
    // reduceHealthBy() updates the bar and returns before it would divide by it.
    if (shots > 0)
        setIsDead(false);
    reduceHealthBy(0);
}

void SkeletonCharacter::onShotHitWithImpact(int impact) {
    // Lowered first, because reduceHealthBy() adds the impact back to find the health before the
    // hit.
    setShotsCount(getShotsCount() - impact);
    reduceHealthBy(impact);
}

void SkeletonCharacter::reduceHealthBy(int amount) {
    if (!hasHealth())
        return;
    const int total = getTotalShotsCount();
    if (healthIndicator)
        healthIndicator->updateAndTotalCandiesToCollectAndTagAndIsVisible(getShotsCount(), total, 0, true);
    if (total < 1)
        return;

    if (hasNoLifeLeft()) {
        setIsDead(true);
        // The empty bar stays for half a second, then goes at once, as the fade takes no time.
        if (healthIndicator)
            healthIndicator->runAction(act::sequence({act::delay(EmptyBarLingersSeconds), act::fadeOut(0)}));
    }

    // Finds the threshold that this loss crossed. With 3 of 10 shots left after a loss of 5,
    // health fell from 80 to 30 percent, past both 70 and 40; as the gravest comes first, only
    // BadlyHurt is queued. Starting at or below a threshold does not trigger it again.
    const int before = (getShotsCount() + amount) * 100 / total;
    for (const auto& [percentage, reaction] : Thresholds) {
        if (before > percentage && getPercentageHealth() <= percentage) {
            enqueueAnimationForEventWithLifeStatusWithTargetWithSelectorWithData(AnimationType::HealthReaction,
                                                                                 reaction);
            return;
        }
    }
}
