#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One figure made from shared skeleton data, with the animations that it is playing.
///
/// What it shows is its resting pose with the tracks laid over it, lowest number first. The resting pose starts as the
/// set-up pose. It takes the attachments that are set by hand, and the last keys of an animation that plays to its
/// end; an animation that is cleared or replaced leaves nothing behind.
class Skeleton {
public:
    /// Something that happened on a track: an event, or the end of a pass through the animation if `event` is null.
    struct Signal {
        int track = 0;
        const SkeletonEvent* event = nullptr;
    };
    struct Part {
        const Attachment* attachment;
        /// From the attachment's own space to the one that was asked for.
        Affine transform;
        Tint tint;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    /// Starts the animation in place of whatever the track played. False, changing nothing, for an unknown name or a
    /// negative track.
    bool setAnimation(int track, std::string_view name, bool loop);
    void clearTrack(int track) { tracks.erase(track); }
    void clearTracks() { tracks.clear(); }
    /// Empty if the track is free, as it is once an animation that does not loop has ended.
    std::string getAnimationName(int track) const;

    /// Moves the tracks on and takes up the new pose. Without `posing` the pose stands still, apart from what a
    /// finished animation leaves to the resting pose; the next advance with it takes up the whole pose again.
    std::vector<Signal> advance(float seconds, bool posing = true);
    /// Takes up the pose of the tracks where they stand, without moving them on.
    void takeUpPose();

    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    /// False, changing nothing, if there is no such skin.
    bool setSkin(std::string_view name);
    /// An empty name empties the slot. False, changing nothing, if there is no such slot or attachment.
    bool setAttachment(std::string_view slotName, std::string_view attachmentName);
    /// Empty if the slot shows nothing or does not exist.
    std::string getAttachmentName(std::string_view slotName) const;

    /// What the slots hold, back to front, in the space into which `toSpace` maps the skeleton's.
    std::vector<Part> getParts(const Affine& toSpace = {}) const;
    /// Encloses the parts; an empty rectangle at the skeleton's origin if there are none.
    Rect getBounds(const Affine& toSpace = {}) const;

private:
    struct Track {
        std::string name;
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        bool started = false;
        double time = 0;
    };

    /// True if the animation has ended for good.
    static bool advanceTrack(int index, Track& track, float seconds, std::vector<Signal>& signals);

    std::shared_ptr<const SkeletonData> data;
    std::string skin;
    Pose resting;
    Pose shown;
    std::map<int, Track> tracks;
};

} // namespace engine
