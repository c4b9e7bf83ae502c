#pragma once

namespace vantorel::notification {

/// The hook for notifications that wait for the app to become active. This platform has none.
class NotificationConsumer {
public:
    static NotificationConsumer* getInstance() {
        static NotificationConsumer instance;
        return &instance;
    }

    void onApplicationBecameActive() {}
    void stop() {}
};

} // namespace vantorel::notification
