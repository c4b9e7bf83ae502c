#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace support {

/// Writes a small map without tiles. It is 24 cells high, so on the default tablet a cell is 32 points, or one metre,
/// and the window shows 32 cells. Places are in cells, with y up; the way runs at GroundLevel.
///
///     LevelMap().set("joinPower", "1").ground(0, 14).gap(14, 5).ground(19, 48).block({6, 16}, 5)
class LevelMap {
public:
    using Properties = std::map<std::string, std::string>;

    static constexpr int Rows = 24;
    static constexpr float GroundLevel = 8;

    /// With settings, a start at x = 2 and a finish six cells before the end, but no ground yet.
    explicit LevelMap(int columns = 48);

    /// A property of "mapProperties".
    LevelMap& set(const std::string& name, const std::string& value);
    /// A property of any group.
    LevelMap& set(const std::string& group, const std::string& name, const std::string& value);
    LevelMap& without(const std::string& group);

    LevelMap& ground(float fromX, float toX);
    LevelMap& polyline(const std::vector<engine::Vec2>& points);
    /// A simple gap in the way, as long as its number.
    LevelMap& gap(float x, int value);
    /// `properties` has the "ctype" and whatever that kind reads.
    LevelMap& connector(engine::Vec2 start, engine::Vec2 end, const Properties& properties);
    /// These two place the object's middle.
    LevelMap& block(engine::Vec2 place, int value);
    LevelMap& weight(engine::Vec2 place, int value);
    LevelMap& powerUp(engine::Vec2 place, const std::string& type);
    /// Any object; `place` is its bottom-left corner.
    LevelMap& object(const std::string& group, const std::string& type, engine::Vec2 place, engine::Size size = {},
                     const Properties& properties = {});

    /// The file's contents.
    std::string text() const;

private:
    struct Group {
        Properties properties;
        std::string objects;
    };

    LevelMap& addPolyline(const std::string& group, const std::vector<engine::Vec2>& points,
                          const Properties& properties);

    int columns;
    std::map<std::string, Group> groups;
};

} // namespace support
