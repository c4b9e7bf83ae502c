/*
 * Keeps one factory for the whole process and makes a fresh FullAppStrategy for each request.
 */
#include "screens/launch/AppStrategyFactory.h"

#include "screens/launch/FullAppStrategy.h"

AppStrategyFactory* AppStrategyFactory::sharedInstance() {
    static AppStrategyFactory instance;
    return &instance;
}

engine::RefPtr<AppStrategy> AppStrategyFactory::getAppStrategy() const {
    return engine::makeRef<FullAppStrategy>();
}
