#pragma once

#include "engine/core/WeakPtr.h"

#include <functional>

class EventContext;
class SkeletonCharacter;

/// The kinds of event are an encounter's own affair, but for 2 and 3, which periodic handlers count.
using EventType = int;

/// Something that happens to a character in an encounter.
struct VantorelEvent {
    using Selector = std::function<void(const VantorelEvent&, EventContext&)>;

    EventType type = 0;
    engine::RefPtr<engine::RefCounted> data{};
    engine::WeakPtr<SkeletonCharacter> target{};
    /// Is told when this event leads to one of the type `callbackOnEventType`.
    engine::RefPtr<engine::RefCounted> callbackTarget{};
    Selector callbackSelector{};
    EventType callbackOnEventType = 0;
};

/// The two ways in which an event comes about.
struct BaseEvent {
    static VantorelEvent eventWithTypeAndDataAndTargetAndCallbackTargetAndCallbackSelectorAndCallbackEventType(
        EventType type, engine::RefPtr<engine::RefCounted> data, engine::WeakPtr<SkeletonCharacter> target,
        engine::RefPtr<engine::RefCounted> callbackTarget, VantorelEvent::Selector callbackSelector,
        EventType callbackEventType) {
        return {type,
                std::move(data),
                std::move(target),
                std::move(callbackTarget),
                std::move(callbackSelector),
                callbackEventType};
    }

    /// With the parent's target and callback.
    static VantorelEvent eventWithTypeAndDataAndCopyFromEvent(EventType type, engine::RefPtr<engine::RefCounted> data,
                                                              VantorelEvent parent) {
        parent.type = type;
        parent.data = std::move(data);
        return parent;
    }
};
