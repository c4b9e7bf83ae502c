#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

#include <string_view>
#include <vector>

namespace engine {
struct MapObject;
class TileMap;
} // namespace engine

class GameBoard;
class LevelConfiguration;

/// Base of the builders, each of which reads one part of a map. A builder serves one build.
class BaseLevelObjectBuilder : public engine::RefCounted {
public:
    explicit BaseLevelObjectBuilder(GameBoard* board);

    GameBoard* getGameBoard() const { return gameBoard.get(); }
    void setGameBoard(GameBoard* board);

protected:
    LevelConfiguration& getConfiguration() const;

    /// None when the map lacks the group.
    static const std::vector<engine::MapObject>& getObjects(const engine::TileMap& map, std::string_view group);
    /// The object's place, in the points of the level layer.
    engine::Vec2 getPosition(const engine::MapObject& object) const;
    /// The vertices of a polyline, in the points of the level layer.
    std::vector<engine::Vec2> getPolyline(const engine::MapObject& object) const;
    /// Where the start or the finish of that name puts its object; the map's origin when it is missing.
    engine::Vec2 getMarkerPosition(const engine::TileMap& map, std::string_view name) const;
    /// Logs that something in the map makes no sense and is left out.
    void logSkipped(const char* what, int value) const;

    const engine::Size windowSize;

private:
    engine::RefPtr<GameBoard> gameBoard;
};
