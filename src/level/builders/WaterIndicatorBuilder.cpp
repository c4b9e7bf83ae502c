/*
 * Makes the water indicator at the left of the window, with the capacity given in the map's
 * settings group.
 */
#include "level/builders/WaterIndicatorBuilder.h"

#include "engine/tilemap/TileMap.h"
#include "level/builders/MapFormat.h"
#include "level/overlays/WaterIndicator.h"

using namespace engine;

namespace {
constexpr int DefaultCapacity = 200;
}

RefPtr<WaterIndicator> WaterIndicatorBuilder::build(const TileMap& map) const {
    const ObjectGroup* settings = map.findObjectGroup(MapFormat::SettingsGroup);
    if (!settings)
        return nullptr;
    // A settings group without this property still gets an indicator, of capacity 200.
    const int capacity = settings->properties.getInt("maximumFactoryCapacity", DefaultCapacity);
    return WaterIndicator::create(getGameBoard(), windowSize.at(anchor::Left), capacity);
}
