#pragma once

#include "engine/core/Geometry.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Keyframes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Places a bone in its parent, or a picture on its bone: scaled, then turned, then moved.
struct BonePose {
    Vec2 position;
    /// In degrees, and anticlockwise, unlike a node's.
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine toParent() const;
};

/// A colour that multiplies a picture; each part is from 0 to 1.
struct Tint {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    Tint operator*(float factor) const { return {red * factor, green * factor, blue * factor, alpha * factor}; }
    Tint operator+(const Tint& other) const {
        return {red + other.red, green + other.green, blue + other.blue, alpha + other.alpha};
    }
};

struct SlotPose {
    /// The name of what the slot shows; empty for nothing.
    std::string attachment;
    Tint tint;
};

/// One entry for each bone and each slot of a skeleton.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

/// A picture that a slot can show, stretched over `size` and centred on the origin of `toBone`.
struct Attachment {
    Atlas::Region region;
    Size size;
    Affine toBone;

    Rect rect() const { return {{-size.width / 2, -size.height / 2}, size}; }
};

/// A signal that an animation gives at a set moment.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
};

struct SkeletonAnimation {
    /// Turns and moves are added to the set-up pose, and scales multiply it.
    struct BoneKeys {
        std::size_t bone = 0;
        Keys<float> rotate;
        Keys<Vec2> translate;
        Keys<Vec2> scale;
    };
    struct SlotKeys {
        std::size_t slot = 0;
        Keys<std::string> attachment;
        Keys<Tint> tint;
    };

    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
    Keys<SkeletonEvent> events;
    /// The time of the last key.
    float duration = 0;

    /// Writes what is keyed at `time` into `pose` and leaves the rest.
    void apply(float time, const Pose& setup, Pose& pose) const;
};

/// The contents of a skeleton file, which all its instances share.
struct SkeletonData {
    static constexpr std::string_view DefaultSkin = "default";

    struct Bone {
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
    };
    template <typename Value>
    using ByName = std::map<std::string, Value, std::less<>>;
    /// The attachments of each slot, by the slot's index.
    using Skin = std::map<std::size_t, ByName<Attachment>>;

    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    Pose setupPose;
    ByName<Skin> skins;
    ByName<SkeletonAnimation> animations;

    std::optional<std::size_t> findSlot(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    /// Looks in `skin`, then in the default skin.
    const Attachment* findAttachment(std::string_view skin, std::size_t slot, std::string_view name) const;
};

} // namespace engine
