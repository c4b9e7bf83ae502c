#pragma once

#include "engine/scene/Node.h"
#include "engine/tilemap/MapData.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// A map from the Tiled editor: draws its tile layers and hands out its object groups. The content size is the map's
/// size in pixels divided by the content scale factor.
class TileMap : public Node {
public:
    /// Null if the file is missing or damaged, which is reported as an asset problem; `error` then says why.
    static RefPtr<TileMap> create(const std::string& path, std::string* error = nullptr);
    /// The same for a caller with its own way to report a failure. Throws FormatError.
    static RefPtr<TileMap> load(const std::string& path);
    TileMap(MapData data, float contentScale);

    /// In the map's pixels, not in points.
    Size getTileSize() const;

    /// The first group of that name, or null. It lives as long as this node.
    const ObjectGroup* findObjectGroup(std::string_view groupName) const;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void drawLayer(Renderer& renderer, const TileLayer& layer, const Affine& pixelsToWorld) const;

    MapData map;
    float contentScale;
    /// One for each tileset.
    std::vector<RefPtr<Texture>> textures;
    /// How many pixels a tile can reach beyond its cell.
    float overhang = 0;
};

} // namespace engine
