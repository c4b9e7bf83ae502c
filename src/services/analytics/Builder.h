#pragma once

#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/UserProfile.h"

namespace vantorel::analytics {

/// Makes the records that `Logger` sends.
class Builder {
public:
    static UserProfile build();
    static AnalyticsEvent buildEvent(EventProperties entries) { return AnalyticsEvent(std::move(entries)); }
};

} // namespace vantorel::analytics
