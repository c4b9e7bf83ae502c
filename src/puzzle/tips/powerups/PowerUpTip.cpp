/*
 * Turns the icon tag in the tip's data into a pair of voice lines, of which CollectPowerUpTip
 * speaks the first and HighlightPowerUpPanelTip the second.
 */
#include "puzzle/tips/powerups/PowerUpTip.h"

#include "presentation/voice/VoiceLine.h"
#include "puzzle/tips/TipsFormat.h"
#include "shell/NodeTags.h"

int PowerUpTip::getPowerUpTag() const {
    return getData()[TipKey::PowerUpTag].asInt();
}

PowerUpTip::Lines PowerUpTip::getLines() const {
    switch (getPowerUpTag()) {
    case GlueIconTag:
        return {VoiceLine::GlueJoins, VoiceLine::HowManyJoins};
    case BalloonIconTag:
        return {VoiceLine::BalloonsPutOutFire, VoiceLine::HowManyBalloons};
    default:
        return {VoiceLine::ScissorsCut, VoiceLine::HowManyCuts};
    }
}
