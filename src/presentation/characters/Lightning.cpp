/*
 * Loads a skeleton with a light effect; when a track completes, a short delayed action calls
 * onBeforeExit() outside the completion callback, holding the character only weakly meanwhile.
 */
#include "presentation/characters/Lightning.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float ExitDelay = 0.01f;

} // namespace

bool Lightning::initCharacter() {
    name = "lightning";
    onAfterInitShouldAddLightingEffects(true);
    return true;
}

void Lightning::onAnimationCompletedOnTrack(int track) {
    SkeletonCharacter::onAnimationCompletedOnTrack(track);
    runCharacterAction(act::after(ExitDelay, [self = WeakPtr<Lightning>(this)] {
        if (const auto lightning = self.lock())
            lightning->onBeforeExit();
    }));
}
