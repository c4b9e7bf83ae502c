#pragma once

#include "engine/core/Geometry.h"
#include "engine/tilemap/Properties.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something that the map's author placed. A default-made one stands at the origin and reads as zeros and empty texts.
struct MapObject {
    std::string name;
    /// The editor calls this "type" or "class", depending on its version.
    std::string type;
    /// The bottom-left corner (a polyline's origin), in points up from the bottom-left corner of the unscaled map.
    Vec2 position;
    /// In points.
    Size size;
    /// Offsets from `position` as the file has them: whole pixels, with y pointing down.
    std::vector<Vec2> polylinePoints;
    /// The custom properties.
    Properties properties;
};

struct ObjectGroup {
    std::string name;
    Properties properties;
    /// In the order of the file.
    std::vector<MapObject> objects;

    /// The first object of that name, or null.
    const MapObject* findObject(std::string_view objectName) const;
};

} // namespace engine
