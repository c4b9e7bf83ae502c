/*
 * Creates the level's countdown from the map's settings group and places it by fractions of the
 * window.
 */
#include "level/builders/CountdownTimerBuilder.h"

#include "engine/tilemap/TileMap.h"
#include "level/builders/MapFormat.h"
#include "level/overlays/LevelTimer.h"

using namespace engine;

namespace {

// Applies when the settings group exists but has no "countDownTimer".
constexpr int DefaultSeconds = 60;
constexpr Vec2 Place{11.f / 12, 15.f / 16};

} // namespace

RefPtr<LevelTimer> CountdownTimerBuilder::build(const TileMap& map) const {
    const ObjectGroup* settings = map.findObjectGroup(MapFormat::SettingsGroup);
    if (!settings)
        return nullptr;
    const int seconds = settings->properties.getInt("countDownTimer", DefaultSeconds);
    return LevelTimer::create(getGameBoard(), windowSize.at(Place), seconds);
}
