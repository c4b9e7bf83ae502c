#pragma once

#include "level/objects/LevelObject.h"

/// The countdown of a timed level. It announces "countdownTimerFinished" once, unless it is stopped before.
class LevelTimer : public LevelObject {
public:
    /// Null without the button's sprite sheet.
    static engine::RefPtr<LevelTimer> create(GameBoard* board, engine::Vec2 position, int seconds);
    LevelTimer(GameBoard* board, engine::Vec2 position, int seconds);

    /// "01 : 05" for 65.
    static std::string getFormattedTime(int seconds);

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;
    std::string className() const override { return "LevelTimer"; }

    void startTimer() { counting = true; }
    void stopTimer() { counting = false; }

private:
    void notifyTimerListeners();

    double elapsed = 0;
    int duration;
    bool counting = false;
};
