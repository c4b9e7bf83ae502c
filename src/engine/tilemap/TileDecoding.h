#pragma once

#include "engine/tilemap/MapData.h"

#include <string_view>
#include <vector>

namespace engine {

/// Decodes the text of a layer's data: "csv", or "base64" with the compression "", "zlib" or "gzip". Throws
/// FormatError unless it holds exactly `count` tiles.
std::vector<Tile> decodeTiles(std::string_view text, std::string_view encoding, std::string_view compression,
                              std::size_t count);

} // namespace engine
