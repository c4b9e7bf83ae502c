#pragma once

#include "services/tracking/EventTracker.h"

// The two things that screens and levels tell the tracker.

inline void trackStage(const std::string& stage) {
    EventTracker::defaultTracker()->logMoveToStageWithInfoWithParameters(stage);
}

inline void trackAction(const std::string& category, const std::string& action, const std::string& label = {}) {
    EventTracker::defaultTracker()->logAnalyticsEventWithCategoryWithActionWithLabel(category, action, label);
}
