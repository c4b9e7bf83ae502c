#pragma once

#include "engine/core/Boxed.h"
#include "services/analytics/EventProperties.h"

namespace vantorel::analytics {

/// Observes "RaiseEvent" and "UserIdentifiedByEmail", and has a record sent for each.
class Listener : public engine::RefCounted {
public:
    static Listener* getInstance();

    /// The payload of "RaiseEvent". To make and post it in one step, call `raiseEvent`.
    static engine::RefPtr<engine::Boxed<EventProperties>> getEventProperties(const std::string& name,
                                                                             EventProperties properties = {});

    void start();
    void stop();

    void onUserIdentifiedByEmail();
    /// A payload that is not a named event is logged and dropped.
    void onRaiseEvent(const engine::RefCounted* payload);
};

} // namespace vantorel::analytics
