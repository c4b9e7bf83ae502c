/*
 * Loads a map as a node and draws the part of its visible layers that is on screen. create() turns
 * a FormatError from loading into a report and a null result. The constructor fetches one texture
 * per tileset and works out how far tiles may reach beyond their cells. On each draw, every
 * visible layer gets a transform from its pixels to the world; its inverse finds the cells in
 * view, and only those are drawn.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/core/Controller.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FormatError.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/MapReader.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Size toSize(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

struct CellRange {
    int first;
    int end;
};

/// The cells of one axis that the span from `low` to `high` touches.
CellRange cellsBetween(float low, float high, float cellLength, int count) {
    const auto within = [count](float cell) {
        // The clamping is done in floats, because converting one that does not fit an int is
        // undefined. A span beside the map gives an empty range.
        return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(count))) : 0;
    };
    // With cells of 16, a span from 20 to 50 gives floor(1.25) = 1 and ceil(3.125) = 4, so cells 1
    // to 3.
    return {within(std::floor(low / cellLength)), within(std::ceil(high / cellLength))};
}

/// A tile stands on the bottom-left corner of its cell, whatever its size. Pixels count down from the map's top.
Quad placeTile(Tile tile, const Tileset& tileset, Vec2 cellBottomLeft, const Affine& pixelsToWorld) {
    Size size = toSize(tileset.tileSize);
    // The mirrored picture trades its sides: a tile of 16 by 32 covers 32 by 16.
    if (tile.isFlippedDiagonally())
        std::swap(size.width, size.height);

    // Neighbours meet exactly only if each corner is transformed by itself.
    const auto corner = [&](float x, float y) {
        return pixelsToWorld.apply(cellBottomLeft + tileset.offset + Vec2{x, y});
    };
    Quad quad{corner(0, 0), corner(size.width, 0), corner(0, -size.height), corner(size.width, -size.height)};
    quad = quad.flipped(tile.isFlippedHorizontally(), tile.isFlippedVertically());
    // The quad says where each corner of the picture goes, so the mirroring that acts on the
    // picture first is applied to the quad last.
    if (tile.isFlippedDiagonally())
        std::swap(quad.bottomLeft, quad.topRight);
    return quad;
}

} // namespace

RefPtr<TileMap> TileMap::create(const std::string& path, std::string* error) {
    try {
        return load(path);
    } catch (const FormatError& problem) {
        reportAssetProblem(path, problem.what());
        if (error)
            *error = problem.what();
        return nullptr;
    }
}

RefPtr<TileMap> TileMap::load(const std::string& path) {
    const auto text = FileUtils::instance().read(path);
    if (!text)
        throw FormatError(FileUtils::instance().whyUnreadable(path));
    const float contentScale = controller().getContentScaleFactor();
    // The reader and the node get the same scale, so objects and drawn tiles line up.
    return makeNode<TileMap>(readMap(*text, path, contentScale), contentScale);
}

TileMap::TileMap(MapData data, float contentScale) : map(std::move(data)), contentScale(contentScale) {
    Node::setContentSize(toSize({map.columns * map.tileSize.width, map.rows * map.tileSize.height}) / contentScale);

    for (const Tileset& tileset : map.tilesets) {
        // Kept in the order of the tilesets, because drawLayer uses a tileset's index to find its
        // texture.
        textures.push_back(TextureCache::instance().get(tileset.imagePath));
        // Takes the longer side of the tile, as a diagonal flip may turn it either way. A tile of
        // 16 by 48 on cells of 16 by 16 exceeds them by 32, and an offset of (3, 4) adds 5, making
        // 37 pixels.
        const int excess = std::max(tileset.tileSize.width, tileset.tileSize.height) -
                           std::min(map.tileSize.width, map.tileSize.height);
        overhang = std::max(overhang, static_cast<float>(std::max(excess, 0)) + tileset.offset.length());
    }
}

Size TileMap::getTileSize() const {
    return toSize(map.tileSize);
}

const ObjectGroup* TileMap::findObjectGroup(std::string_view groupName) const {
    const auto found = std::ranges::find(map.objectGroups, groupName, &ObjectGroup::name);
    return found == map.objectGroups.end() ? nullptr : &*found;
}

void TileMap::draw(Renderer& renderer, const Affine& toWorld) {
    const float top = static_cast<float>(map.rows * map.tileSize.height) / contentScale;
    // Flips the y axis as well as scaling. In a map 320 pixels high at scale 2, `top` is 160, so
    // pixel row 64 lies at 160 - 32 = 128 points.
    const Affine pixelsToPoints{.a = 1 / contentScale, .d = -1 / contentScale, .ty = top};
    for (const TileLayer& layer : map.layers) {
        // The layer's offset is in pixels, so it is applied before the scaling.
        if (layer.visible)
            drawLayer(renderer, layer, toWorld * pixelsToPoints * Affine::translation(layer.offset));
    }
}

void TileMap::drawLayer(Renderer& renderer, const TileLayer& layer, const Affine& pixelsToWorld) const {
    const Size cell = getTileSize();
    // Widened by the overhang, or else a large tile would vanish as soon as its cell left the
    // screen.
    const Rect seen = pixelsToWorld.inverted().apply(renderer.getVisibleRect()).expanded(overhang, overhang);
    const CellRange columns = cellsBetween(seen.minX(), seen.maxX(), cell.width, map.columns);
    const CellRange rows = cellsBetween(seen.minY(), seen.maxY(), cell.height, map.rows);
    const Color tint = getDisplayedColor() * Color::fromFloats(1, 1, 1, layer.opacity);

    // Goes from the top row down, so a tall tile is drawn over the rows it reaches up into.
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            const Tile tile = layer.tiles[static_cast<std::size_t>(row) * map.columns + column];
            const Tileset* tileset = map.tilesetOf(tile);
            if (!tileset)
                continue;
            // Pixels count downwards, so the bottom edge of a row is the top edge of the next: row
            // 2 with cells of 16 stands at 48.
            const Vec2 bottomLeft = cell.at({static_cast<float>(column), static_cast<float>(row + 1)});
            renderer.drawTile(*textures[static_cast<std::size_t>(tileset - map.tilesets.data())],
                              tileset->regionOf(tile), placeTile(tile, *tileset, bottomLeft, pixelsToWorld), tint);
        }
    }
}

} // namespace engine
