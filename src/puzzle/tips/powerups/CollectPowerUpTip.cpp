/*
 * Waits for the start notification, then speaks about the power-up in its payload while the
 * power-up runs its first collection. The end of the voice ends the tip, whereas
 * PowerUpAnimationFinished separately makes the panel visible.
 */
#include "puzzle/tips/powerups/CollectPowerUpTip.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "presentation/voice/VoiceLine.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/PuzzleEvents.h"
#include "puzzle/powerups/BasePowerUp.h"

using namespace engine;

void CollectPowerUpTip::start() {
    Tip::start();
    notifications().addObserver(this, PuzzleNotification::PowerUpAnimationFinished, [] { finishedHighlightPowerUp(); });
    awaitStart([this](RefCounted* payload) { highlightPowerUp(payload); });
}

void CollectPowerUpTip::highlightPowerUp(RefCounted* payload) {
    const auto pause = VoiceOverFactory::PauseLine;
    const float seconds =
        prepareVoice({VoiceLine::LookHere, VoiceLine::FoundSomeHelp, pause, getLines().whatItDoes, pause});
    // The weak pointer allows for a power-up that goes away during the delay; then, or with a
    // payload of another type, only the voice plays.
    const auto showcase = [this, powerUp = WeakPtr(dynamic_cast<BasePowerUp*>(payload))] {
        playPreparedVoice();
        if (powerUp)
            powerUp->collectPowerForFirstTime();
    };
    runOnScene(act::sequence({act::after(getRepeatAfter(), showcase), act::after(seconds, [this] { finishedTip(); })}));
}
