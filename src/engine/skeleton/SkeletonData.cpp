/*
 * Lays an animation's keys over a pose and answers look-ups by name in the shared data. Bone
 * values are worked out from the set-up pose and not from the pose being written, so applying an
 * animation repeatedly does not add up. A look-up that finds nothing gives null or an empty
 * optional instead of throwing.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {

// Takes and returns pointers so that calls can be nested: a null from an inner look-up passes
// straight through the outer ones.
template <typename Map, typename Name>
const typename Map::mapped_type* findIn(const Map* map, const Name& name) {
    if (!map)
        return nullptr;
    const auto found = map->find(name);
    return found == map->end() ? nullptr : &found->second;
}

} // namespace

Affine BonePose::toParent() const {
    return Affine::compose(position, toRadians(rotation), scale);
}

void SkeletonAnimation::apply(float time, const Pose& setup, Pose& pose) const {
    for (const BoneKeys& keys : bones) {
        const BonePose& rest = setup.bones[keys.bone];
        BonePose& bone = pose.bones[keys.bone];
        // A set-up rotation of 30 with a keyed angle of 15 gives 45, whatever a lower track wrote
        // before. Before the first key there is no value, and the lower track's stays.
        if (const auto angle = valueAt(keys.rotate, time))
            bone.rotation = rest.rotation + *angle;
        if (const auto shift = valueAt(keys.translate, time))
            bone.position = rest.position + *shift;
        if (const auto factor = valueAt(keys.scale, time))
            bone.scale = {rest.scale.x * factor->x, rest.scale.y * factor->y};
    }
    for (const SlotKeys& keys : slots) {
        SlotPose& slot = pose.slots[keys.slot];
        // Names cannot be blended, so the last key reached holds until the next one.
        if (const auto* key = keyAt(keys.attachment, time))
            slot.attachment = key->value;
        if (const auto tint = valueAt(keys.tint, time))
            slot.tint = *tint;
    }
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    const auto found = std::ranges::find(slots, name, &Slot::name);
    if (found == slots.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - slots.begin());
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    return findIn(&animations, name);
}

const Attachment* SkeletonData::findAttachment(std::string_view skin, std::size_t slot, std::string_view name) const {
    for (const auto candidate : {skin, DefaultSkin}) {
        if (const Attachment* attachment = findIn(findIn(findIn(&skins, candidate), slot), name))
            return attachment;
    }
    return nullptr;
}

} // namespace engine
