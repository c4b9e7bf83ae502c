#pragma once

#include "puzzle/tips/powerups/PowerUpTip.h"

/// Explains the power-up that its start notification carries, while that shows itself in the middle of the window.
class CollectPowerUpTip : public PowerUpTip {
public:
    void start() override;

private:
    void highlightPowerUp(engine::RefCounted* payload);
    static void finishedHighlightPowerUp() { setVisibilityOfPowerUpPanel(true); }
    void finishedTip() { stopAndExecuteNext(); }
};
