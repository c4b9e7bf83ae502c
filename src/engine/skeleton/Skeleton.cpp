/*
 * Plays animations on numbered tracks and works out where each visible picture lies. Each advance
 * moves the tracks on, collects their signals and, when posing, rebuilds the shown pose from the
 * resting one, so nothing from the step before lingers. A track that ends also writes its last
 * keys into the resting pose before it is erased. Drawing and bounds read only the shown pose, so
 * changes made by hand go into both poses.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

namespace engine {

namespace {

/// Frame times do not add up exactly; without this, thirty frames might fall just short of half a second.
constexpr double TimeTolerance = 1e-5;
// Lies before any key time, so that a key at time 0 is signalled when a pass begins.
constexpr double BeforeStart = -1;

void signalEvents(int track, const SkeletonAnimation& animation, double after, double until,
                  std::vector<Skeleton::Signal>& signals) {
    for (const auto& key : animation.events) {
        // The tolerance is on both bounds, so neighbouring steps neither miss nor repeat a key.
        // With a key at 0.5, a step that ends at 0.499995 signals it, and the next step, which
        // starts there, skips it because 0.5 is not above 0.500005.
        if (key.time > after + TimeTolerance && key.time <= until + TimeTolerance)
            signals.push_back({track, &key.value});
    }
}

} // namespace

// The parameter has been moved from when the set-up pose is copied, hence `this->data`. This needs
// `data` declared before `resting`, and `resting` before `shown`.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data(std::move(data)), resting(this->data->setupPose), shown(resting) {}

bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = data->findAnimation(name);
    if (!animation || track < 0)
        return false;
    // A fresh track puts the time back to 0 and clears `started`, so setting the same animation
    // again replays it from its first events. The pointer stays good because the skeleton shares
    // ownership of the data.
    tracks[track] = {.name = std::string(name), .animation = animation, .loop = loop};
    return true;
}

std::string Skeleton::getAnimationName(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? "" : found->second.name;
}

std::vector<Skeleton::Signal> Skeleton::advance(float seconds, bool posing) {
    std::vector<Signal> signals;
    if (posing)
        shown = resting;
    for (auto entry = tracks.begin(); entry != tracks.end();) {
        auto& [index, track] = *entry;
        const bool ended = advanceTrack(index, track, seconds, signals);
        const auto time = static_cast<float>(track.time);
        if (posing)
            track.animation->apply(time, data->setupPose, shown);
        // Done even without posing, or the last keys would be lost with the track. advanceTrack()
        // has set the time to exactly the duration by now.
        if (ended)
            track.animation->apply(time, data->setupPose, resting);
        entry = ended ? tracks.erase(entry) : std::next(entry);
    }
    return signals;
}

void Skeleton::takeUpPose() {
    shown = resting;
    for (const auto& [index, track] : tracks)
        track.animation->apply(static_cast<float>(track.time), data->setupPose, shown);
}

bool Skeleton::advanceTrack(int index, Track& track, float seconds, std::vector<Signal>& signals) {
    const SkeletonAnimation& animation = *track.animation;
    const double before = track.started ? track.time : BeforeStart;
    track.started = true;
    track.time += seconds;
    signalEvents(index, animation, before, track.time, signals);
    // The tolerance can end a pass slightly early, at 0.499995 of 0.5, which is why the left-over
    // time below is kept from going negative.
    if (track.time + TimeTolerance < animation.duration)
        return false;

    signals.push_back({index, nullptr});
    if (!track.loop) {
        track.time = animation.duration;
        return true;
    }
    // A loop signals at most one pass for each step, however short it is.
    const double leftOver = std::max(0.0, track.time - animation.duration);
    // With a duration of 0.5, a step that reaches 1.7 leaves 1.2 over and lands at 0.2; the events
    // up to 0.2 follow the end signal, and the passes skipped between give none. A duration of 0
    // has no remainder to take, so the time stays at 0.
    track.time = animation.duration > 0 ? std::fmod(leftOver, animation.duration) : 0;
    signalEvents(index, animation, BeforeStart, track.time, signals);
    return false;
}

void Skeleton::setBonesToSetupPose() {
    shown.bones = resting.bones = data->setupPose.bones;
}

void Skeleton::setSlotsToSetupPose() {
    shown.slots = resting.slots = data->setupPose.slots;
}

bool Skeleton::setSkin(std::string_view name) {
    if (!data->skins.contains(name))
        return false;
    skin = name;
    return true;
}

bool Skeleton::setAttachment(std::string_view slotName, std::string_view attachmentName) {
    const auto slot = data->findSlot(slotName);
    if (!slot || (!attachmentName.empty() && !data->findAttachment(skin, *slot, attachmentName)))
        return false;
    // In `shown` the change is visible at once; in `resting` it outlasts the next advance.
    shown.slots[*slot].attachment = resting.slots[*slot].attachment = attachmentName;
    return true;
}

std::string Skeleton::getAttachmentName(std::string_view slotName) const {
    const auto slot = data->findSlot(slotName);
    return slot ? shown.slots[*slot].attachment : "";
}

std::vector<Skeleton::Part> Skeleton::getParts(const Affine& toSpace) const {
    std::vector<Affine> boneToSpace;
    boneToSpace.reserve(data->bones.size());
    for (std::size_t bone = 0; bone < data->bones.size(); ++bone) {
        const Affine toParent = shown.bones[bone].toParent();
        const auto parent = data->bones[bone].parent;
        // Parents come before their children, so the parent's transform is already in the list. A
        // bone without a parent hangs directly from `toSpace`.
        boneToSpace.push_back((parent ? boneToSpace[*parent] : toSpace) * toParent);
    }

    std::vector<Part> parts;
    for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
        const SlotPose& pose = shown.slots[slot];
        // The name is resolved afresh here, so a change of skin shows without touching the pose. A
        // name found in neither skin leaves the slot out.
        if (const Attachment* attachment = data->findAttachment(skin, slot, pose.attachment))
            parts.push_back({attachment, boneToSpace[data->slots[slot].bone] * attachment->toBone, pose.tint});
    }
    return parts;
}

Rect Skeleton::getBounds(const Affine& toSpace) const {
    std::optional<Rect> bounds;
    for (const Part& part : getParts(toSpace)) {
        const Rect box = part.transform.apply(part.attachment->rect());
        bounds = bounds ? bounds->united(box) : box;
    }
    return bounds.value_or(toSpace.apply(Rect{}));
}

} // namespace engine
