/*
 * Turns profiles and events into JSON and passes them to the host through JavaBridge. Every record
 * leaves through send, which names the host method to call. The start record and the events begin
 * with the common properties, while a profile is sent without them.
 */
#include "services/analytics/Logger.h"

#include "engine/io/Json.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/AppFacade.h"
#include "services/analytics/UserProfile.h"
#include "shell/SharedConstants.h"
#include "shell/platform/JavaBridge.h"

using engine::Json;
namespace Property = SharedConstants::Property;

namespace vantorel::analytics {

namespace {

Json::Object commonRecord() {
    const EventProperties common = AppFacade::getCommonEventProperties();
    return {common.begin(), common.end()};
}

void send(const std::string& method, Json::Object record) {
    JavaBridge::invokeVoidMethodWithStringArgument(method, HostClass::AnalyticsLogger, Json(std::move(record)).dump());
}

} // namespace

Logger* Logger::getInstance() {
    static Logger instance;
    return &instance;
}

void Logger::start() {
    send("start", commonRecord());
}

void Logger::updateUserProfile(const UserProfile& profile) {
    // The two message flags are fixed here and do not come from the profile. The key for the
    // language is computed by the profile itself, unlike the others, which are constants.
    send("updateUserProfile", {{Property::MsgPush, true},
                               {profile.buildLanguageKey(), profile.languageCode},
                               {Property::AppsInstalled, profile.installedAppCount},
                               {Property::UserType, profile.classRoomUserType},
                               {Property::ClassCode, profile.classCode},
                               {Property::Email, ""},
                               {Property::MsgEmail, false}});
}

void Logger::onRaiseEvent(const AnalyticsEvent& event) {
    Json::Object record = commonRecord();
    // insert leaves existing keys alone, which is how the common properties win: an event with its
    // own App entry is still sent with the app's name.
    record.insert(event.getProperties().begin(), event.getProperties().end());
    // The event's constructor took the name out of its properties, so it has to be put back.
    // Assignment is used so that it replaces whatever is there.
    record[Property::EventName] = event.getName();
    send("onRaiseEvent", std::move(record));
}

void Logger::onRaiseEvent(const std::string& name) {
    // Wraps the name as an entry so that the event's constructor can extract it, then goes through
    // the other overload and gains the common properties there.
    onRaiseEvent(AnalyticsEvent(EventProperties{{Property::EventName, name}}));
}

} // namespace vantorel::analytics
