#include "puzzle/tips/powerups/PowerUpTip.h"

#include "puzzle/tips/TipsFormat.h"
#include "shell/NodeTags.h"

int PowerUpTip::getPowerUpTag() const {
    return getData()[TipKey::PowerUpTag].asInt();
}

PowerUpTip::Lines PowerUpTip::getLines() const {
    switch (getPowerUpTag()) {
    case GlueIconTag:
        return {"Glue helps you join blocks_1", "How_many_times_you_can_glue_the_logs_1"};
    case BalloonIconTag:
        return {"balloons_help_you_put_out_the_fire", "you_have_limited_balloons_use_them_wisely"};
    default:
        return {"scissors help you cut blocks_1", "How_many_times_you_can_cut_the_logs_1"};
    }
}
