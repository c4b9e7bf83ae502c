/*
 * Aims TapTip's hand at the node tagged LaunchButtonTag and ends the tip when the
 * TappedOnLaunchButton notification arrives.
 */
#include "puzzle/tips/hand/TapShootButtonTip.h"

#include "engine/core/NotificationCenter.h"
#include "puzzle/PuzzleEvents.h"
#include "shell/NodeTags.h"

TapShootButtonTip::TapShootButtonTip() : TapTip(LaunchButtonTag) {}

void TapShootButtonTip::start() {
    TapTip::start();
    engine::notifications().addObserver(this, PuzzleNotification::TappedOnLaunchButton,
                                        [this] { tappedOnShootButton(); });
}
