/*
 * Holds one event with its name kept apart from its other properties. The constructor does the
 * split, and afterwards both parts can only be read.
 */
#pragma once

#include "services/analytics/EventProperties.h"
#include "shell/SharedConstants.h"

namespace vantorel::analytics {

class AnalyticsEvent {
public:
    /// Takes the name out of the entry "EventName".
    explicit AnalyticsEvent(EventProperties entries) : properties(std::move(entries)) {
        // extract takes the entry out of the map, so getProperties() no longer contains the name.
        // Without such an entry the name stays empty.
        if (auto entry = properties.extract(SharedConstants::Property::EventName))
            name = std::move(entry.mapped());
    }

    const std::string& getName() const { return name; }
    const EventProperties& getProperties() const { return properties; }

private:
    std::string name;
    EventProperties properties;
};

} // namespace vantorel::analytics
