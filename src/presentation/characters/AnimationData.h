#pragma once

#include "engine/core/RefPtr.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

enum class AnimationType { Idle = 0, HealthReaction = 1, Surprise = 5 };

/// The health at which a reaction plays.
enum class LifeStatus { Hurt = 0, BadlyHurt = 1, Finished = 2, Any = 3 };

/// An animation that a character has registered.
struct AnimationData {
    std::string name;
    /// An idle animation that goes on when the idles are stopped.
    bool canPlayAlways = false;
    AnimationType animationType = AnimationType::Idle;
    LifeStatus lifeStatus = LifeStatus::Any;
    /// For the caller; the character chooses its tracks itself.
    int track = 0;
};

/// A character's animations by type, in the order of registration. Adding one ends the pointers given out.
class AnimationDataCollection {
public:
    void addObject(AnimationData data);
    /// Null when none of that type was registered.
    const std::vector<AnimationData>* getAllFor(AnimationType type) const;
    const AnimationData* getByAndLifeStatus(AnimationType type, LifeStatus lifeStatus) const;
    const AnimationData* getBlinkAnimation() const;
    /// Unlike getAllFor(), makes an empty list for a type that has none.
    std::vector<AnimationData>& getAnimationDataFor(AnimationType type) { return animations[getKeyFrom(type)]; }
    static std::string getKeyFrom(AnimationType type) { return std::to_string(static_cast<int>(type)); }

private:
    std::map<std::string, std::vector<AnimationData>> animations;
};

using AnimationSelector = std::function<void(engine::RefCounted* data)>;

/// A reaction that waits for its turn, and who is told when it has played.
struct AnimationCallbackData {
    AnimationData animationData;
    engine::RefPtr<engine::RefCounted> callbackTarget;
    AnimationSelector callbackSelector;
    engine::RefPtr<engine::RefCounted> data;
};

/// Who is told when an animation raises the event whose integer is `eventType`.
struct AnimationEventCallbackData {
    engine::RefPtr<engine::RefCounted> callbackTarget;
    AnimationSelector callbackSelector;
    int eventType = 0;
    engine::RefPtr<engine::RefCounted> callbackData;
};
