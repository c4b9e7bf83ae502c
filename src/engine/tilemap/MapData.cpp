/*
 * Finds the tileset that owns a tile and the tile's pixel rectangle within that tileset's picture.
 */
#include "engine/tilemap/MapData.h"

#include <algorithm>

namespace engine {

bool Tileset::contains(Tile tile) const {
    return tile.id() >= firstId && tile.id() - firstId < static_cast<std::uint32_t>(columns * rows);
}

PixelRect Tileset::regionOf(Tile tile) const {
    const auto index = static_cast<int>(tile.id() - firstId);
    return {margin + index % columns * (tileSize.width + spacing),
            margin + index / columns * (tileSize.height + spacing), tileSize.width, tileSize.height};
}

const Tileset* MapData::tilesetOf(Tile tile) const {
    // Relies on the order by `firstId`. With first ids 1 and 101, id 100 stops at the second
    // tileset, so the first is tested; id 0 stops at the first and gives null.
    const auto next = std::ranges::upper_bound(tilesets, tile.id(), {}, &Tileset::firstId);
    if (next == tilesets.begin() || !std::prev(next)->contains(tile))
        return nullptr;
    return &*std::prev(next);
}

} // namespace engine
