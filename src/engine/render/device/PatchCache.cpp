/*
 * Keeps rendered pictures as textures, small ones together in an atlas and large ones in textures
 * of their own. In each frame, `beginFrame` comes first, then the requests, which find a patch
 * that serves or queue a job for a new one, then `renewAtlasIfCrowded`, and last
 * `renderRequested`. That renders the jobs on several threads but uploads them on the calling one.
 * Jobs point to patches inside lists, whose addresses stay put while others are added, so removing
 * a patch must not leave its job behind. The `frame` counter tells the patches in use from the
 * idle ones.
 */
#include "engine/render/device/PatchCache.h"

#include "engine/render/PictureId.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <span>
#include <thread>

namespace engine {
namespace {

/// About as many as the large pictures with which a scene opens.
constexpr unsigned MaxThreads = 6;
/// A soft rim adds a pixel on either side.
constexpr int RimWidths = 2;
// Idle patches outside the atlas may hold as many pixels as this many viewports.
constexpr int IdleViewports = 4;
/// What even an empty patch counts for, so that they cannot pile up.
constexpr std::int64_t MinPatchCost = 4096;

/// Smoothing looks at four pixels, which is enough down to half the size.
bool serves(PixelSize stored, PixelSize wanted) {
    // For 100 by 50 wanted pixels, anything from 100 by 50 to 200 by 100 will do. A smaller patch
    // is refused, as it would look blurred.
    return stored.width >= wanted.width && stored.height >= wanted.height && stored.width <= 2 * wanted.width &&
           stored.height <= 2 * wanted.height;
}

/// The room that a patch of this size takes in the atlas.
PixelSize extruded(PixelSize size) {
    return {size.width + 2, size.height + 2};
}

/// Midway in what `serves` accepts: room to grow and to shrink.
PixelSize withHeadroom(PixelSize size) {
    // A wish for 100 pixels is rendered at 140, which then serves from 70 to 140.
    return {size.width * 7 / 5, size.height * 7 / 5};
}

PixelSize limited(PixelSize size, PixelSize limit) {
    return {std::clamp(size.width, 1, limit.width), std::clamp(size.height, 1, limit.height)};
}

std::uint64_t keyOf(const Picture& picture, const PixelRect& region, PatchEdge edge) {
    PictureId key(picture.getId());
    // The size on the screen is not part of the key: all sizes of one region share a list, in
    // which `request` looks for the best.
    return key.mix(region.x).mix(region.y).mix(region.width).mix(region.height).mix(static_cast<int>(edge)).get();
}

PixelRect extentOf(const Bitmap& pixels, PatchEdge edge) {
    const PixelRect visible = pixels.getVisibleBounds();
    if (visible.isEmpty()) {
        return {};
    }
    if (edge == PatchEdge::Whole) {
        return pixels.getBounds();
    }
    // If the visible part fills a picture of 10 by 10, a soft edge gives 12 by 12 from (-1, -1),
    // and a trimmed one stays at 10 by 10.
    const PixelRect withRim{visible.x - 1, visible.y - 1, visible.width + 2, visible.height + 2};
    return edge == PatchEdge::Soft ? withRim : intersection(withRim, pixels.getBounds());
}

} // namespace

// Runs on any thread: apart from the picture, it touches only its own job and patch, and leaves
// the device alone.
void PatchCache::Job::run() {
    pixels = picture->render(region, patch->size);
    patch->extent = extentOf(pixels, edge);
    if (patch->extent != pixels.getBounds()) {
        pixels = pixels.cropped(patch->extent);
    }
    // Asked after the crop, since a soft rim gives even an opaque picture transparent edges.
    patch->opaque = pixels.isOpaque();
    if (!patch->opaque) {
        pixels.bleedColors();
    }
}

PatchCache::PatchCache(SDL_Renderer* device)
    : device(device), maxSide(std::min(Picture::MaxRenderedSide, maxTextureSide(device) - RimWidths)) {}

// Invalidates each patch handed out so far, and must not run while jobs are queued, since they
// point to patches. A viewport 1080 high asks for an atlas of 2048 by 2048, one 720 high for 2048
// by 1024, both subject to `maxSide`.
void PatchCache::reset(PixelSize viewport) {
    constexpr int AtlasWidth = 2048;
    const int height = viewport.height > AtlasWidth / 2 ? AtlasWidth : AtlasWidth / 2;
    atlasSize = limited({AtlasWidth, height}, {maxSide, maxSide});
    idlePixelBudget = IdleViewports * viewport.area();
    patches.clear();
    atlas.reset();
    packer = ShelfPacker(atlasSize);
    atlasOverflowed = false;
}

void PatchCache::beginFrame() {
    if (atlasOverflowed) {
        // Comes before the counter moves on, so that "used in this frame" still means the frame
        // just painted.
        renewAtlasIfMostlyIdle();
    }
    ++frame;
}

const Patch& PatchCache::request(Picture& picture, const PixelRect& region, PatchEdge edge, PixelSize onScreen) {
    const PixelSize finest = limited(picture.getFinestSize(region), {maxSide, maxSide});
    const PixelSize wanted = limited(onScreen, finest);
    std::list<Patch>& sizes = patches[keyOf(picture, region, edge)];

    Patch* best = nullptr;
    for (Patch& patch : sizes) {
        // The smallest patch that serves wins. It may still be waiting for its job, so a second
        // request in the same frame queues nothing twice.
        if (serves(patch.size, wanted) && (!best || patch.size.area() < best->size.area())) {
            best = &patch;
        }
    }
    if (!best) {
        // Most things keep the size they first have. One that is asked for at another is probably changing.
        best = &sizes.emplace_back(Patch{sizes.empty() ? wanted : limited(withHeadroom(wanted), finest)});
        jobs.push_back({&picture, region, edge, best});
    }
    // This mark protects the patch from eviction during the frame.
    best->lastUsedFrame = frame;
    picture.markShown(frame);
    return *best;
}

void PatchCache::renderRequested() {
    if (jobs.empty()) {
        return;
    }
    // The new patches share the budget with the idle ones, so that a new scene does not come on top of the old.
    evictIdlePatches(std::max<std::int64_t>(0, idlePixelBudget - newPixelsOutsideAtlas()));
    runJobs();
    for (Job& job : jobs) {
        upload(job);
        job.pixels = {};
    }
    jobs.clear();
}

void PatchCache::runJobs() {
    std::map<Picture*, std::vector<Job*>> jobsByPicture;
    for (Job& job : jobs) {
        // The jobs of one picture form a group that runs on a single thread, so no picture is
        // rendered by two threads at once.
        jobsByPicture[job.picture].push_back(&job);
    }
    std::vector<std::span<Job*>> serial;
    std::vector<std::span<Job*>> parallel;
    for (auto& [picture, group] : jobsByPicture) {
        (picture->rendersInParallel() ? parallel : serial).emplace_back(group);
    }
    // Largest first, so that no thread is left with a big picture after the others have run out of
    // work.
    std::ranges::sort(parallel, std::greater{},
                      [](auto group) { return group[0]->picture->getBounds().size().area(); });
    std::vector<PixelRect> regions;
    for (const auto& [picture, group] : jobsByPicture) {
        regions.clear();
        std::ranges::transform(group, std::back_inserter(regions), &Job::region);
        picture->prepareRendering(regions);
    }

    const auto runGroup = [](std::span<Job*> group) { std::ranges::for_each(group, &Job::run); };
    std::atomic<std::size_t> next = 0;
    const auto runParallelGroups = [&] {
        // The atomic counter gives each group to exactly one thread.
        for (std::size_t index = next++; index < parallel.size(); index = next++) {
            runGroup(parallel[index]);
        }
    };
    {
        // Ten groups on eight cores make 6, which is five new threads and this one. If the number
        // of cores is unknown and reported as 0, this thread does everything.
        const std::size_t wanted =
            std::min<std::size_t>(parallel.size(), std::min(MaxThreads, std::thread::hardware_concurrency()));
        std::vector<std::jthread> threads;
        // This thread is one of them.
        while (threads.size() + 1 < wanted) {
            threads.emplace_back(runParallelGroups);
        }
        // Pictures that cannot render in parallel stay on this thread, while the others already
        // take groups. The end of the block joins the threads, so `finishRendering` comes after
        // all rendering.
        std::ranges::for_each(serial, runGroup);
        runParallelGroups();
    }
    for (const auto& [picture, group] : jobsByPicture) {
        picture->finishRendering();
    }
}

void PatchCache::upload(Job& job) {
    if (job.pixels.isEmpty()) {
        return;
    }
    Patch& patch = *job.patch;
    const PixelSize size = job.pixels.getSize();
    if (belongsInAtlas(size)) {
        // The extruded frame keeps smoothing from reaching the neighbours.
        if (const auto room = packer.place(extruded(size))) {
            if (!atlas) {
                atlas = std::make_shared<DeviceTexture>(device, atlasSize, false);
            }
            atlas->write(job.pixels.extruded(), room->x, room->y);
            patch.texture = atlas;
            // A patch of 30 by 20 takes 32 by 22 in the atlas, and its own pixels begin one
            // further in on both axes.
            patch.place = {room->x + 1, room->y + 1, size.width, size.height};
            return;
        }
        // Noted for the next `beginFrame`. Until then the patch has a texture of its own.
        atlasOverflowed = true;
    }
    patch.texture = std::make_shared<DeviceTexture>(device, size, patch.opaque);
    patch.texture->write(job.pixels, 0, 0);
    patch.place = job.pixels.getBounds();
}

std::int64_t PatchCache::newPixelsOutsideAtlas() const {
    std::int64_t pixels = 0;
    for (const Job& job : jobs) {
        // Goes by the full size, because what trimming leaves is known only after rendering.
        if (!belongsInAtlas(job.patch->size)) {
            pixels += job.patch->size.area();
        }
    }
    return pixels;
}

bool PatchCache::belongsInAtlas(PixelSize size) const {
    // In an atlas of 2048 by 2048, a patch may be 1024 wide, 512 high and 131072 pixels in area,
    // such as 512 by 256.
    return size.width <= atlasSize.width / 2 && size.height <= atlasSize.height / 4 &&
           size.area() <= atlasSize.area() / 32;
}

bool PatchCache::renewAtlasIfCrowded() {
    // Most frames make no new patch, and then there is nothing to try.
    if (jobs.empty()) {
        return false;
    }
    // Tries the new patches on a copy, so the real packer stays as it is if nothing is renewed.
    ShelfPacker trial = packer;
    std::int64_t added = 0;
    bool fits = true;
    for (const Job& job : jobs) {
        if (const PixelSize size = job.patch->size; belongsInAtlas(size)) {
            fits = trial.place(extruded(size)).has_value() && fits;
            added += extruded(size).area();
        }
    }
    if (fits || !isAtlasMostlyIdle(added)) {
        return false;
    }
    // `renewAtlas` removes the patches to which these jobs point. The caller has to repeat its
    // requests when the answer is true.
    jobs.clear();
    renewAtlas();
    return true;
}

void PatchCache::renewAtlasIfMostlyIdle() {
    atlasOverflowed = false;
    if (isAtlasMostlyIdle(0)) {
        renewAtlas();
    }
}

bool PatchCache::isAtlasMostlyIdle(std::int64_t added) const {
    std::int64_t needed = added;
    for (const auto& [key, sizes] : patches) {
        for (const Patch& patch : sizes) {
            // A patch still waiting for its job has an empty place and adds nothing here. Its room
            // is in `added`.
            if (patch.lastUsedFrame == frame && belongsInAtlas(patch.place.size())) {
                needed += patch.place.size().area();
            }
        }
    }
    // If this frame alone would fill it again, starting afresh gains nothing.
    return needed <= atlasSize.area() / 2;
}

// Goes by size, not by texture, so small patches that found no room earlier are removed too and
// can enter the atlas when next requested.
void PatchCache::renewAtlas() {
    // A patch that is still being made has no place yet, and goes too.
    removePatches([this](const Patch& patch) { return belongsInAtlas(patch.place.size()); });
    // The texture itself is kept. Its old contents are simply overwritten, as no patch refers to
    // them any more.
    packer = ShelfPacker(atlasSize);
    atlasOverflowed = false;
}

void PatchCache::evictIdlePatches(std::int64_t budget) {
    std::map<std::uint64_t, std::int64_t, std::greater<>> pixelsByLastUse;
    for (const auto& [key, sizes] : patches) {
        for (const Patch& patch : sizes) {
            if (patch.lastUsedFrame < frame && !isInAtlas(patch)) {
                pixelsByLastUse[patch.lastUsedFrame] += std::max(MinPatchCost, patch.place.size().area());
            }
        }
    }
    std::int64_t kept = 0;
    // Goes from the latest use backwards and drops the first group that exceeds the budget, with
    // all older ones. For a budget of 100000, groups of 60000, 50000 and 10000 leave only the
    // first. Patches in the atlas are spared, since removing them would free no memory.
    for (const auto& group : pixelsByLastUse) {
        kept += group.second;
        if (kept > budget) {
            removePatches([&](const Patch& patch) { return patch.lastUsedFrame <= group.first && !isInAtlas(patch); });
            return;
        }
    }
}

void PatchCache::removePatches(const std::function<bool(const Patch&)>& condition) {
    for (auto& [key, sizes] : patches) {
        sizes.remove_if(condition);
    }
    // Empty lists are taken out, so that keys of pictures long gone do not pile up.
    std::erase_if(patches, [](const auto& entry) { return entry.second.empty(); });
}

} // namespace engine
