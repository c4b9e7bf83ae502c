/*
 * Finds an object by a linear scan; the pointer returned aims into `objects`, so changing that
 * vector can invalidate it.
 */
#include "engine/tilemap/ObjectGroup.h"

#include <algorithm>

namespace engine {

const MapObject* ObjectGroup::findObject(std::string_view objectName) const {
    const auto found = std::ranges::find(objects, objectName, &MapObject::name);
    return found == objects.end() ? nullptr : &*found;
}

} // namespace engine
