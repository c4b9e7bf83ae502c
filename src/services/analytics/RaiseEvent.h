#pragma once

#include "services/analytics/EventProperties.h"

namespace vantorel::analytics {

/// Reports an analytics event by posting "RaiseEvent". Events raised before `Analytics::start` are dropped.
void raiseEvent(const std::string& name, EventProperties properties = {});

} // namespace vantorel::analytics
