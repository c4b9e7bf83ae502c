#pragma once

#include "puzzle/tips/powerups/PowerUpTip.h"

class IconWithText;

/// Brings an icon and its count out of the power-up panel at double size, says what the count means, and puts it back.
class HighlightPowerUpPanelTip : public PowerUpTip {
public:
    void start() override;

private:
    void cleanup() override;

    void setUp();
    engine::Vec2 getShowPlace() const;
    /// Takes the icon to `place` and to `scale`.
    static engine::RefPtr<engine::Action> fly(engine::Vec2 place, float scale);

    engine::WeakPtr<IconWithText> icon;
    engine::Vec2 restingPlace;
    float restingScale = 1;
};
