/*
 * Builds one payload from the name and the properties, which are moved in, and posts it; nothing
 * is queued or kept here.
 */
#include "services/analytics/RaiseEvent.h"

#include "engine/core/NotificationCenter.h"
#include "services/analytics/Listener.h"
#include "shell/SharedConstants.h"

namespace vantorel::analytics {

void raiseEvent(const std::string& name, EventProperties properties) {
    engine::notifications().post(SharedConstants::Notification::RaiseEvent,
                                 Listener::getEventProperties(name, std::move(properties)));
}

} // namespace vantorel::analytics
