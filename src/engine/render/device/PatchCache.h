#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/device/Patch.h"
#include "engine/render/device/ShelfPacker.h"

#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace engine {

/// Keeps on the device what the frames show, at the size it has on screen.
///
/// Reducing a picture once and well is what makes it smooth at any size, and lets most of a frame be copied pixel for
/// pixel. The small patches share one atlas, so that sprites, tiles and texts of any origin go in one draw call.
class PatchCache {
public:
    explicit PatchCache(SDL_Renderer* device);

    /// Forgets everything, and fits the atlas and the budget to the viewport.
    void reset(PixelSize viewport);

    void beginFrame();
    /// The patch stays until the next frame begins. A new one is filled by `renderRequested`.
    const Patch& request(Picture& picture, const PixelRect& region, PatchEdge edge, PixelSize onScreen);
    /// When the new patches would not fit into the atlas beside the old ones, and this frame uses little of it, this
    /// starts it afresh, which drops every patch that it would hold, and answers true: the frame must then ask for all
    /// its patches again.
    bool renewAtlasIfCrowded();
    void renderRequested();

private:
    struct Job {
        Picture* picture;
        PixelRect region;
        PatchEdge edge;
        Patch* patch;
        Bitmap pixels{};

        void run();
    };

    void runJobs();
    void upload(Job& job);
    bool belongsInAtlas(PixelSize size) const;
    bool isInAtlas(const Patch& patch) const { return atlas && patch.texture == atlas; }
    void renewAtlasIfMostlyIdle();
    /// Whether what this frame shows from the atlas, with so many pixels more, would fill at most half of it.
    bool isAtlasMostlyIdle(std::int64_t added) const;
    void renewAtlas();
    /// At most, since trimming may make them smaller.
    std::int64_t newPixelsOutsideAtlas() const;
    /// Keeps only so many pixels' worth of the patches outside the atlas that this frame does not use.
    void evictIdlePatches(std::int64_t budget);
    void removePatches(const std::function<bool(const Patch&)>& condition);

    SDL_Renderer* device;
    int maxSide;
    PixelSize atlasSize;
    std::int64_t idlePixelBudget = 0;

    /// The sizes at hand of each region of each picture.
    std::unordered_map<std::uint64_t, std::list<Patch>> patches;
    std::shared_ptr<DeviceTexture> atlas;
    ShelfPacker packer;
    bool atlasOverflowed = false;
    std::vector<Job> jobs;
    /// One count for all caches, so that a picture can tell which frame showed it last.
    static inline std::uint64_t frame = 0;
};

} // namespace engine
