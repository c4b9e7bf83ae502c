/*
 * Turns the XML of an orthogonal map into MapData, and throws FormatError for what it does not
 * support or what exceeds the limits below. readMap parses the text and keeps the document alive
 * while a MapReader walks it. The map's size is read first, then the tilesets, then the layers and
 * object groups, because decoding a layer needs the number of cells and checking its tiles needs
 * the sorted tilesets. A Placement carries offset, opacity and visibility down through nested
 * groups.
 */
#include "engine/tilemap/MapReader.h"

#include "engine/io/FileUtils.h"
#include "engine/io/FormatError.h"
#include "engine/io/TextParsing.h"
#include "engine/io/Xml.h"
#include "engine/tilemap/TileDecoding.h"

#include <algorithm>

namespace engine {

namespace {

// Far beyond any real map. They keep a damaged one from exhausting the memory or overflowing the arithmetic.
constexpr int MaxSideInTiles = 1 << 14;
// With the limit on sides, a map measures at most 2^14 * 2^14 = 2^28 pixels along an axis, which
// an int holds.
constexpr int MaxPixels = 1 << 14;
constexpr std::size_t MaxCellsInAllLayers = 1 << 22;
constexpr std::size_t MaxTilesets = 256;
constexpr int MaxGroupDepth = 32;
// Tile ids have 28 bits, so no id lies beyond this.
constexpr int MaxFirstId = 1 << 28;
constexpr float MaxCoordinate = 1e7f;

using Element = pugi::xml_node;

// The view points into the XML document and is valid only while that lives. An absent element or
// attribute reads as an empty text.
std::string_view textOf(Element element, const char* attribute) {
    return element.attribute(attribute).value();
}

// Being noreturn, it lets callers dereference their optional right after the check.
[[noreturn]] void rejectAttribute(Element element, const char* attribute) {
    throw FormatError(std::string("<") + element.name() + "> has no valid \"" + attribute + "\"");
}

/// An absent attribute counts as 0.
int readInt(Element element, const char* attribute, int least, int most) {
    // Where `least` is 1, the default of 0 falls out of range, which makes the attribute a
    // required one.
    const auto number = parseNumber<int>(element.attribute(attribute).as_string("0"));
    if (!number || *number < least || *number > most)
        rejectAttribute(element, attribute);
    return *number;
}

float readCoordinate(Element element, const char* attribute) {
    const auto number = parseNumber<float>(element.attribute(attribute).as_string("0"));
    if (!number || std::abs(*number) > MaxCoordinate)
        rejectAttribute(element, attribute);
    return *number;
}

PixelSize readTileSize(Element element) {
    return {readInt(element, "tilewidth", 1, MaxPixels), readInt(element, "tileheight", 1, MaxPixels)};
}

Properties readProperties(Element owner) {
    Properties properties;
    for (const auto property : owner.child("properties").children("property")) {
        // A text of several lines is the element's content.
        const auto value = property.attribute("value");
        // Of two properties with the same name, the later one wins.
        properties.set(property.attribute("name").value(), value ? value.value() : property.child_value());
    }
    return properties;
}

std::vector<Vec2> readPolyline(Element polyline) {
    std::vector<Vec2> points;
    for (const auto point : split(textOf(polyline, "points"), ' ')) {
        // Doubled or trailing spaces give empty pieces, which are no points.
        if (point.empty())
            continue;
        const auto coordinates = split(point, ',');
        if (coordinates.size() != 2)
            rejectAttribute(polyline, "points");
        // Fractions are dropped: "12.5,-3.9" becomes (12, -3).
        points.push_back({static_cast<float>(leadingNumber<int>(coordinates[0])),
                          static_cast<float>(leadingNumber<int>(coordinates[1]))});
    }
    return points;
}

/// `path` is that of the file that holds the element.
Tileset readTileset(Element element, const std::string& path) {
    const Element image = element.child("image");
    // A tileset with a separate picture for each tile has no image element of its own, so it ends
    // here too.
    if (textOf(image, "source").empty())
        throw FormatError("a tileset must be cut from one image");

    Tileset tileset;
    tileset.imagePath = FileUtils::pathBeside(path, textOf(image, "source"));
    tileset.tileSize = readTileSize(element);
    tileset.margin = readInt(element, "margin", 0, MaxPixels);
    tileset.spacing = readInt(element, "spacing", 0, MaxPixels);
    const auto tilesAlong = [&](const char* side, int tileLength) {
        // The last tile needs no spacing after it, so one spacing is added before dividing. A side
        // of 272 with margin 1, spacing 1 and tiles of 16 gives (272 - 1 + 1) / 17 = 16 tiles. A
        // margin wider than the picture makes the length negative, hence the max below.
        const int length = readInt(image, side, 1, MaxPixels) - tileset.margin + tileset.spacing;
        return std::max(0, length / (tileLength + tileset.spacing));
    };
    tileset.columns = tilesAlong("width", tileset.tileSize.width);
    tileset.rows = tilesAlong("height", tileset.tileSize.height);
    const Element offset = element.child("tileoffset");
    tileset.offset = {readCoordinate(offset, "x"), readCoordinate(offset, "y")};
    return tileset;
}

Tileset readExternalTileset(const std::string& path) {
    try {
        const auto text = FileUtils::instance().read(path);
        if (!text)
            throw FormatError(FileUtils::instance().whyUnreadable(path));
        pugi::xml_document document;
        // The tileset's own path is passed on, so its picture is looked for beside the tileset and
        // not beside the map.
        return readTileset(parseXml(document, *text, "tileset"), path);
    } catch (const FormatError& problem) {
        // Adds the path, since the caller knows only that of the map.
        throw FormatError("tileset " + path + ": " + problem.what());
    }
}

/// What a layer takes over from the groups that it lies in.
struct Placement {
    Vec2 offset;
    float opacity = 1;
    bool visible = true;
    int depth = 0;

    Placement of(Element child) const {
        // readCoordinate takes an absent attribute as 0, which would make the layer transparent,
        // so absence is tested first.
        const float ownOpacity = child.attribute("opacity") ? readCoordinate(child, "opacity") : 1;
        // Offsets add up and opacities multiply: a layer of 0.5 in a group of 0.5 ends at 0.25.
        // One hidden group hides everything in it.
        return {offset + Vec2{readCoordinate(child, "offsetx"), readCoordinate(child, "offsety")},
                opacity * std::clamp(ownOpacity, 0.0f, 1.0f), visible && textOf(child, "visible") != "0", depth + 1};
    }
};

class MapReader {
public:
    MapReader(const std::string& path, float contentScale) : path(path), contentScale(contentScale) {}

    MapData read(Element root) {
        if (textOf(root, "orientation") != "orthogonal")
            throw FormatError("only orthogonal maps are supported");
        if (textOf(root, "infinite") == "1")
            throw FormatError("infinite maps are not supported");

        map.columns = readInt(root, "width", 1, MaxSideInTiles);
        map.rows = readInt(root, "height", 1, MaxSideInTiles);
        map.tileSize = readTileSize(root);
        for (const auto tileset : root.children("tileset"))
            addTileset(tileset);
        // tilesetOf searches by halves, so this must come before the first layer is checked.
        std::ranges::stable_sort(map.tilesets, {}, &Tileset::firstId);
        addLayersOf(root, {});
        return std::move(map);
    }

private:
    void addTileset(Element element) {
        if (map.tilesets.size() == MaxTilesets)
            throw FormatError("there are too many tilesets");
        const auto source = textOf(element, "source");
        Tileset tileset =
            source.empty() ? readTileset(element, path) : readExternalTileset(FileUtils::pathBeside(path, source));
        // The first id stands in the map's element even when the tileset has its own file, so
        // readTileset leaves it alone.
        tileset.firstId = static_cast<std::uint32_t>(readInt(element, "firstgid", 1, MaxFirstId));
        map.tilesets.push_back(std::move(tileset));
    }

    void addLayersOf(Element group, const Placement& placement) {
        // Bounds the recursion. The root has depth 0, so 32 groups may lie within one another.
        if (placement.depth > MaxGroupDepth)
            throw FormatError("groups are nested too deeply");
        // Going in document order keeps layers back to front, across groups as well. Other kinds
        // of element are skipped.
        for (const auto child : group.children()) {
            const std::string_view kind = child.name();
            if (kind == "layer")
                addTileLayer(child, placement.of(child));
            else if (kind == "objectgroup")
                addObjectGroup(child, placement.of(child).offset);
            else if (kind == "group")
                addLayersOf(child, placement.of(child));
        }
    }

    void addTileLayer(Element element, const Placement& placement) {
        const auto cells = static_cast<std::size_t>(map.columns) * static_cast<std::size_t>(map.rows);
        // Checked before decoding, so that an oversized layer is never allocated. A map of 1024 by
        // 1024 cells may have 2^22 / 2^20 = 4 layers.
        if (cells * (map.layers.size() + 1) > MaxCellsInAllLayers)
            throw FormatError("the map is too large");

        const Element data = element.child("data");
        auto tiles = decodeTiles(data.child_value(), textOf(data, "encoding"), textOf(data, "compression"), cells);
        for (const Tile tile : tiles) {
            // After this, a cell without a tileset can only be an empty one, which drawing relies
            // on.
            if (tile.id() != 0 && !map.tilesetOf(tile))
                throw FormatError("no tileset has tile " + std::to_string(tile.id()));
        }
        map.layers.push_back({std::move(tiles), placement.offset, placement.opacity, placement.visible});
    }

    void addObjectGroup(Element element, Vec2 offset) {
        ObjectGroup group{element.attribute("name").value(), readProperties(element), {}};
        for (const auto object : element.children("object"))
            group.objects.push_back(readObject(object, offset));
        map.objectGroups.push_back(std::move(group));
    }

    MapObject readObject(Element element, Vec2 groupOffset) const {
        const float width = readCoordinate(element, "width");
        const float height = readCoordinate(element, "height");
        const float left = std::trunc(readCoordinate(element, "x")) + groupOffset.x;
        const float top = std::trunc(readCoordinate(element, "y")) + groupOffset.y;
        // Turns the distance from the map's top to the object's top edge into one from the map's
        // bottom to its bottom edge. In a map 320 pixels high, an object at y 64 with height 32
        // gets 320 - 64 - 32 = 224, which is 112 points at a content scale of 2.
        const float bottom = static_cast<float>(map.rows * map.tileSize.height) - top - std::trunc(height);

        MapObject object;
        object.properties = readProperties(element);
        // Custom properties called "name" and "type" take precedence over the element's
        // attributes.
        object.name = object.properties.getString("name", textOf(element, "name"));
        object.type =
            object.properties.getString("type", textOf(element, element.attribute("type") ? "type" : "class"));
        object.position = {left / contentScale, bottom / contentScale};
        object.size = {width / contentScale, height / contentScale};
        object.polylinePoints = readPolyline(element.child("polyline"));
        return object;
    }

    // Not a copy, so the caller's string must outlive the reader.
    const std::string& path;
    float contentScale;
    // Filled step by step and moved out at the end of read(), so a reader serves for one map.
    MapData map;
};

} // namespace

MapData readMap(std::string_view text, const std::string& path, float contentScale) {
    pugi::xml_document document;
    return MapReader(path, contentScale).read(parseXml(document, text, "map"));
}

} // namespace engine
