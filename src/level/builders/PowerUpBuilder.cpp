/*
 * Turns the objects of the map's power-up group into power-ups. createPowerUp() chooses the class
 * by the object's type, and build() collects the results in the order of the map, leaving out the
 * objects for which there is no class.
 */
#include "level/builders/PowerUpBuilder.h"

#include "engine/tilemap/TileMap.h"
#include "level/builders/MapFormat.h"
#include "puzzle/powerups/BalloonPower.h"
#include "puzzle/powerups/JoinPower.h"
#include "puzzle/powerups/SlicePower.h"

using namespace engine;

std::vector<RefPtr<BasePowerUp>> PowerUpBuilder::build(const TileMap& map) const {
    std::vector<RefPtr<BasePowerUp>> powerUps;
    for (const MapObject& object : getObjects(map, MapFormat::PowerUpsGroup))
        if (auto powerUp = createPowerUp(object))
            powerUps.push_back(std::move(powerUp));
    return powerUps;
}

RefPtr<BasePowerUp> PowerUpBuilder::createPowerUp(const MapObject& object) const {
    if (object.type == "slicePower")
        return SlicePower::create(getGameBoard(), getPosition(object));
    if (object.type == "joinPower")
        return JoinPower::create(getGameBoard(), getPosition(object));
    if (object.type == "balloonPower")
        return BalloonPower::create(getGameBoard(), getPosition(object));
    // The comparison is exact, so "SlicePower" with a capital ends here too, and nothing is
    // logged.
    return nullptr;
}
