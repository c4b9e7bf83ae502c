/*
 * Gives the builders their common access to a map: object lists by group, and places converted to
 * the level layer's points. The conversions use the map scale of the board's configuration, so
 * initWithMap() must have run before them.
 */
#include "level/builders/BaseLevelObjectBuilder.h"

#include "engine/core/Controller.h"
#include "engine/tilemap/TileMap.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/builders/MapFormat.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

BaseLevelObjectBuilder::BaseLevelObjectBuilder(GameBoard* board)
    : windowSize(controller().getWindowSize()), gameBoard(board) {}

void BaseLevelObjectBuilder::setGameBoard(GameBoard* board) {
    gameBoard = board;
}

LevelConfiguration& BaseLevelObjectBuilder::getConfiguration() const {
    return *gameBoard->getLevelConfiguration();
}

const std::vector<MapObject>& BaseLevelObjectBuilder::getObjects(const TileMap& map, std::string_view group) {
    // Static because a reference to it is returned, which has to outlive the call.
    static const std::vector<MapObject> none;
    const ObjectGroup* found = map.findObjectGroup(group);
    return found ? found->objects : none;
}

Vec2 BaseLevelObjectBuilder::getPosition(const MapObject& object) const {
    return object.position * getConfiguration().getMapScale();
}

// The object's position is only scaled, while its offsets are also divided by the content scale
// factor and have y flipped. With a map scale and a content scale factor of 2, the offset (30, 10)
// adds (30, -10).
std::vector<Vec2> BaseLevelObjectBuilder::getPolyline(const MapObject& object) const {
    const float pointsPerPixel = getConfiguration().getMapScale() / controller().getContentScaleFactor();
    std::vector<Vec2> vertices;
    for (const Vec2 offset : object.polylinePoints)
        vertices.push_back(getPosition(object) + Vec2(offset.x, -offset.y) * pointsPerPixel);
    return vertices;
}

Vec2 BaseLevelObjectBuilder::getMarkerPosition(const TileMap& map, std::string_view name) const {
    const ObjectGroup* group = map.findObjectGroup(MapFormat::LevelObjectsGroup);
    const MapObject* marker = group ? group->findObject(name) : nullptr;
    if (!marker)
        return {};
    // Half the marker's height is taken off: y 100, height 40 and scale 2 give 200 - 40 = 160.
    return getPosition(*marker) - Vec2(0, marker->size.height / 2) * getConfiguration().getMapScale();
}

void BaseLevelObjectBuilder::logSkipped(const char* what, int value) const {
    CLSLOG("%s: skipping %s %d", gameBoard->getLevelMapFileName().c_str(), what, value);
}
