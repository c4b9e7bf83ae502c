#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <string_view>

namespace engine {

/// Reads the JSON text of a skeleton whose pictures are in `atlas`. Throws FormatError.
///
///     bones       [{name, parent, x, y, rotation, scaleX, scaleY}], parents first
///     slots       [{name, bone, attachment, color: "rrggbbaa"}], back to front
///     skins       {skin: {slot: {attachment: {path, x, y, rotation, scaleX, scaleY, width, height}}}}
///     events      {event: {int}}
///     animations  {animation: {bones: {bone: {rotate: [{time, angle, curve}],
///                                             translate: [{time, x, y, curve}],
///                                             scale: [{time, x, y, curve}]}},
///                              slots: {slot: {attachment: [{time, name}], color: [{time, color, curve}]}},
///                              events: [{time, name}]}}
///
/// An attachment's region is named by its `path`, or else by its own name. A curve is absent, "stepped" or the four
/// coordinates of two Bézier control points. Angles are taken as written, so 0 to 360 is a full turn.
SkeletonData readSkeleton(std::string_view text, const Atlas& atlas);

} // namespace engine
