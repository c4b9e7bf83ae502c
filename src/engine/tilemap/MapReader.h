#pragma once

#include "engine/tilemap/MapData.h"

#include <string>
#include <string_view>

namespace engine {

/// Reads the text of an orthogonal TMX map. Tilesets and their pictures are looked for beside `path`, and objects are
/// measured in points of `contentScale` pixels. Throws FormatError.
MapData readMap(std::string_view text, const std::string& path, float contentScale);

} // namespace engine
