#pragma once

#include "engine/render/Picture.h"
#include "engine/render/device/DeviceTexture.h"

#include <cstdint>
#include <memory>

namespace engine {

/// What becomes of a region's margins.
enum class PatchEdge : std::uint8_t {
    /// They stay.
    Whole,
    /// Transparent margins are cut off, and cost neither memory nor drawing time.
    Trimmed,
    /// The same, but a transparent rim goes all round, which smooths the edges of a turned picture.
    Soft
};

/// A region of a picture, rendered at one size and handed to the device.
struct Patch {
    /// Of the whole region.
    PixelSize size;
    /// The part of that which is stored. A soft rim reaches beyond it.
    PixelRect extent{};
    /// Null if there is nothing to see.
    std::shared_ptr<DeviceTexture> texture{};
    /// Where `extent` lies in the texture.
    PixelRect place{};
    bool opaque = false;
    std::uint64_t lastUsedFrame = 0;
};

} // namespace engine
