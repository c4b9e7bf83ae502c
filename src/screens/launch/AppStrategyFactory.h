#pragma once

#include "screens/launch/AppStrategy.h"

/// Hands out the strategy of this edition.
class AppStrategyFactory {
public:
    static AppStrategyFactory* sharedInstance();

    /// A new one at every call.
    engine::RefPtr<AppStrategy> getAppStrategy() const;
};
