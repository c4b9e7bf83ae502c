/*
 * Stores animations in a map of lists, keyed by the type's number as text, and finds the first in
 * a list that meets a condition. Adding makes the list for a new type, while the lookups leave the
 * map alone and answer null.
 */
#include "presentation/characters/AnimationData.h"

#include <algorithm>

namespace {

template <class Predicate>
const AnimationData* findFirst(const std::vector<AnimationData>* animations, Predicate matches) {
    // Null stands for a type without a list, so getAllFor() can be passed straight in.
    if (!animations)
        return nullptr;
    const auto found = std::ranges::find_if(*animations, matches);
    return found == animations->end() ? nullptr : &*found;
}

} // namespace

void AnimationDataCollection::addObject(AnimationData data) {
    getAnimationDataFor(data.animationType).push_back(std::move(data));
}

const std::vector<AnimationData>* AnimationDataCollection::getAllFor(AnimationType type) const {
    const auto found = animations.find(getKeyFrom(type));
    return found == animations.end() ? nullptr : &found->second;
}

const AnimationData* AnimationDataCollection::getByAndLifeStatus(AnimationType type, LifeStatus lifeStatus) const {
    return findFirst(getAllFor(type), [&](const AnimationData& data) { return data.lifeStatus == lifeStatus; });
}

const AnimationData* AnimationDataCollection::getBlinkAnimation() const {
    return findFirst(getAllFor(AnimationType::Idle), [](const AnimationData& data) {
        // Both conditions count: an idle tied to one life status is passed over even if it can
        // always play.
        return data.lifeStatus == LifeStatus::Any && data.canPlayAlways;
    });
}
