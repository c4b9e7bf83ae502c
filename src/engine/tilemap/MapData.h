#pragma once

#include "engine/render/Picture.h"
#include "engine/tilemap/ObjectGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// What one cell of a tile layer holds, packed as in the file.
struct Tile {
    std::uint32_t bits = 0;

    /// Counts on through all the map's tilesets; 0 is an empty cell.
    std::uint32_t id() const { return bits & 0x0FFF'FFFFu; }
    bool isFlippedHorizontally() const { return bits & 0x8000'0000u; }
    bool isFlippedVertically() const { return bits & 0x4000'0000u; }
    /// Mirrored in the diagonal from top left to bottom right, before the other two flips.
    bool isFlippedDiagonally() const { return bits & 0x2000'0000u; }
};

/// One picture cut into tiles. All measures are in pixels.
struct Tileset {
    std::uint32_t firstId = 1;
    std::string imagePath;
    PixelSize tileSize{};
    int margin = 0;
    int spacing = 0;
    int columns = 0;
    int rows = 0;
    /// Moves every tile when it is drawn; y points down.
    Vec2 offset;

    bool contains(Tile tile) const;
    PixelRect regionOf(Tile tile) const;
};

struct TileLayer {
    /// Row by row from the top.
    std::vector<Tile> tiles;
    /// In pixels; y points down.
    Vec2 offset;
    float opacity = 1;
    bool visible = true;
};

/// The contents of a map file.
struct MapData {
    int columns = 0;
    int rows = 0;
    PixelSize tileSize{};
    /// By rising `firstId`.
    std::vector<Tileset> tilesets;
    /// Back to front.
    std::vector<TileLayer> layers;
    std::vector<ObjectGroup> objectGroups;

    /// Null for an empty cell or a tile that no tileset has.
    const Tileset* tilesetOf(Tile tile) const;
};

} // namespace engine
