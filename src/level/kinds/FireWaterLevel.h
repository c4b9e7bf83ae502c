#pragma once

#include "level/kinds/BaseLevel.h"

/// Fires to put out with water balloons from the nozzle. It has no challenge.
class FireWaterLevel : public BaseLevel {
public:
    std::string className() const override { return "FireWaterLevel"; }

    /// Lost without water, and before a fire without balloons or time. A level that lacks the gauge has no water.
    bool checkGameFailedCondition() override;
    bool shouldShowLockScreen() const { return false; }

protected:
    void addLevelObjects(GameBoard* board) override;
    void playerReachedFinishLine() override;

private:
    std::optional<GameEndReason> findFailure() const;
    void onCountdownTimerGoesOff() { countdownOver = true; }

    bool countdownOver = false;
};
