/*
 * Connects the app's notifications to the Logger. An identified user leads to a newly built
 * profile, and a raised event is converted to a map, checked for a name and turned into an
 * AnalyticsEvent before it is passed on.
 */
#include "services/analytics/Listener.h"

#include "engine/core/NotificationCenter.h"
#include "services/analytics/Builder.h"
#include "services/analytics/Logger.h"
#include "shell/SharedConstants.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/DictionaryUtils.h"

using namespace engine;
using namespace SharedConstants;

namespace vantorel::analytics {

Listener* Listener::getInstance() {
    static Listener instance;
    return &instance;
}

RefPtr<Boxed<EventProperties>> Listener::getEventProperties(const std::string& name, EventProperties properties) {
    // Replaces any EventName entry that the caller has put into the properties.
    properties[Property::EventName] = name;
    return box(std::move(properties));
}

void Listener::start() {
    // Makes a repeated start harmless: without it the observers would be registered a second time
    // and each event could be sent twice.
    stop();
    notifications().addObserver(this, Notification::UserIdentifiedByEmail, [this] { onUserIdentifiedByEmail(); });
    notifications().addObserver(this, Notification::RaiseEvent, [this](RefCounted* payload) { onRaiseEvent(payload); });
}

void Listener::stop() {
    notifications().removeAllObservers(this);
}

void Listener::onUserIdentifiedByEmail() {
    Logger::getInstance()->updateUserProfile(Builder::build());
}

void Listener::onRaiseEvent(const RefCounted* payload) {
    EventProperties properties = DictionaryUtils::convertDictionaryToMap(payload);
    // The name travels as an ordinary entry, so this is the last point where its absence can be
    // noticed before the event is built. Only presence is tested; an empty name passes.
    if (!properties.contains(Property::EventName)) {
        CLSLOG("Dropping an analytics event that has no name");
        return;
    }
    Logger::getInstance()->onRaiseEvent(Builder::buildEvent(std::move(properties)));
}

} // namespace vantorel::analytics
