/*
 * Starts the pipeline and answers questions about the host. The single instance is created on
 * first use and holds no state of its own; the work is done by the Listener and Logger singletons.
 */
#include "services/analytics/Analytics.h"

#include "services/analytics/Listener.h"
#include "services/analytics/Logger.h"
#include "shell/SharedConstants.h"
#include "shell/platform/JavaBridge.h"

namespace vantorel::analytics {

Analytics* Analytics::getInstance() {
    static Analytics instance;
    return &instance;
}

void Analytics::start() {
    Listener* listener = Listener::getInstance();
    Logger* logger = Logger::getInstance();
    listener->start();
    logger->start();
    // Called directly, so a first profile goes out without waiting for a notification. It follows
    // logger->start(), which puts the start record ahead of the profile and the launch event.
    listener->onUserIdentifiedByEmail();
    logger->setupAttribution();
    logger->setupNewAttribution();
    logger->onRaiseEvent(SharedConstants::Event::AppLaunched);
}

std::int64_t Analytics::getInstalledAppCount() {
    return JavaBridge::invokeLongMethod("getInstalledAppCount", HostClass::Analytics);
}

} // namespace vantorel::analytics
