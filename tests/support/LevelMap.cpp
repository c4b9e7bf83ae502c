/*
 * Builds the text of a TMX map out of calls that can be chained. Each call adds to a named group,
 * which keeps its properties as a map and its objects as finished XML; text() wraps the groups in
 * the map element. Callers think in cells with y up, and placement and addPolyline turn these into
 * pixels with y down. The calls for ground, gaps, blocks and the like all end in addPolyline or
 * object.
 */
#include "support/LevelMap.h"

#include "level/builders/MapFormat.h"

#include <cmath>

using namespace engine;

namespace support {
namespace {

constexpr int TilePixels = 64;

// Rounds to whole pixels: 1.5 cells give "96".
std::string pixels(float cells) {
    return std::to_string(std::lround(cells * TilePixels));
}

// The value is written as it stands, so it must already be valid between double quotes in XML.
std::string attribute(const std::string& name, const std::string& value) {
    return " " + name + "=\"" + value + "\"";
}

/// The file measures an object's top edge from the top of the map.
std::string placement(Vec2 place, Size size = {}) {
    // The top edge is at place.y + height, and the file counts down from row 24. An object 3 cells
    // high at y = 8 gets y = (24 - 8 - 3) * 64 = 832; a point at y = 16 gets 512.
    return attribute("x", pixels(place.x)) + attribute("y", pixels(LevelMap::Rows - place.y - size.height)) +
           attribute("width", pixels(size.width)) + attribute("height", pixels(size.height));
}

std::string toXml(const LevelMap::Properties& properties) {
    std::string xml = "<properties>";
    for (const auto& [name, value] : properties)
        xml += "<property" + attribute("name", name) + attribute("value", value) + "/>";
    return xml + "</properties>";
}

} // namespace

LevelMap::LevelMap(int columns) : columns(columns) {
    // Naming a group is enough to create it, so these two appear in the file even when nothing is
    // put into them.
    groups[MapFormat::SettingsGroup];
    groups[MapFormat::CollisionGroup];
    // Both stand on the ground when their marker lies a cell and a half beneath it.
    const float markerY = GroundLevel - 1.5f;
    // With 48 columns the start is at x = 128 and the finish at x = 42 * 64 = 2688, both at y =
    // (24 - 6.5) * 64 = 1120.
    groups[MapFormat::LevelObjectsGroup].objects = "<object name=\"startPosition\"" + placement({2, markerY}) +
                                                   "/>\n<object name=\"finishPosition\"" +
                                                   placement({static_cast<float>(columns - 6), markerY}) + "/>\n";
}

LevelMap& LevelMap::set(const std::string& name, const std::string& value) {
    return set(MapFormat::SettingsGroup, name, value);
}

LevelMap& LevelMap::set(const std::string& group, const std::string& name, const std::string& value) {
    // Creates the group if need be; setting the same name again replaces its value.
    groups[group].properties[name] = value;
    return *this;
}

LevelMap& LevelMap::without(const std::string& group) {
    // Does nothing if there is no such group. A later call that adds to the group creates it anew,
    // so this belongs after such calls.
    groups.erase(group);
    return *this;
}

LevelMap& LevelMap::ground(float fromX, float toX) {
    return polyline({{fromX, GroundLevel}, {toX, GroundLevel}});
}

LevelMap& LevelMap::polyline(const std::vector<Vec2>& points) {
    return addPolyline(MapFormat::CollisionGroup, points, {});
}

LevelMap& LevelMap::gap(float x, int value) {
    // gap(14, 5) runs from x = 14 to x = 19 with the distance "5". It adds no ground, so the
    // ground on either side has to end at 14 and go on from 19.
    return connector({x, GroundLevel}, {x + static_cast<float>(value), GroundLevel},
                     {{"ctype", "SIMPLE"}, {"distance", std::to_string(value)}});
}

LevelMap& LevelMap::connector(Vec2 start, Vec2 end, const Properties& properties) {
    return addPolyline(MapFormat::ConnectorsGroup, {start, end}, properties);
}

LevelMap& LevelMap::block(Vec2 place, int value) {
    // The size is empty, so the file holds just a point: block({6, 16}, 5) is written at x = 384,
    // y = 512 with width and height 0.
    return object(MapFormat::UserInputObjectsGroup, "block", place, {}, {{"value", std::to_string(value)}});
}

LevelMap& LevelMap::weight(Vec2 place, int value) {
    return object(MapFormat::UserInputObjectsGroup, "weight", place, {}, {{"value", std::to_string(value)}});
}

LevelMap& LevelMap::powerUp(Vec2 place, const std::string& type) {
    return object(MapFormat::PowerUpsGroup, type, place);
}

LevelMap& LevelMap::object(const std::string& group, const std::string& type, Vec2 place, Size size,
                           const Properties& properties) {
    // Objects are appended, so within a group they keep the order of the calls.
    groups[group].objects +=
        "<object" + attribute("type", type) + placement(place, size) + ">" + toXml(properties) + "</object>\n";
    return *this;
}

LevelMap& LevelMap::addPolyline(const std::string& group, const std::vector<Vec2>& points,
                                const Properties& properties) {
    std::string offsets;
    // Offsets count from the first point, which is also the object's place, so `points` must not
    // be empty. Up is negative: (2, 8) to (4, 11) gives "0,0 128,-192".
    for (const Vec2 point : points)
        offsets += (offsets.empty() ? "" : " ") + pixels(point.x - points[0].x) + "," + pixels(points[0].y - point.y);
    groups[group].objects += "<object type=\"polyLine\"" + placement(points[0]) + ">" + toXml(properties) +
                             "<polyline" + attribute("points", offsets) + "/></object>\n";
    return *this;
}

std::string LevelMap::text() const {
    std::string xml = "<map orientation=\"orthogonal\"" + attribute("width", std::to_string(columns)) +
                      attribute("height", std::to_string(Rows)) + attribute("tilewidth", pixels(1)) +
                      attribute("tileheight", pixels(1)) + ">\n";
    // The groups come out sorted by name, whatever the order of the calls.
    for (const auto& [name, group] : groups)
        xml += "<objectgroup" + attribute("name", name) + ">" + toXml(group.properties) + "\n" + group.objects +
               "</objectgroup>\n";
    return xml + "</map>\n";
}

} // namespace support
