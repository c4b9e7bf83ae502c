#pragma once

#include "level/objects/LevelObject.h"

/// The head-up row of power-up icons and their counts. It has an icon, an IconWithText, for each kind that the level
/// offers when the panel is made. Its space is the window's.
class PowerUpPanel : public LevelObject {
public:
    static constexpr std::uint8_t RestingOpacity = 120;
    static constexpr std::uint8_t PulseOpacity = 240;

    static engine::RefPtr<PowerUpPanel> create(GameBoard* board);
    using LevelObject::LevelObject;

    bool init() override;
    std::string className() const override { return "PowerUpPanel"; }

    /// Shows the counts, and the panel itself unless the level hides it.
    void updatePowerUpText();
    /// Writes one count and pulses its icon, if there is one.
    void animatePowerUp(int iconTag, int count) const;

    /// These two move icons up or down to the point's height.
    void updatePosition(engine::Vec2 point);
    void updatePowerUpPosition(engine::Vec2 point, int iconTag) const;
    /// The index counts from 1.
    engine::Vec2 getPositionOfPowerupIcon(int index, int offered) const;

private:
    void addIcon(const char* iconName, int iconTag, int count, engine::Vec2 position);
};
