/*
 * Keeps the launch count as decimal text under one key of the local store. A first launch is
 * recognised by the key having no text, so isAppUsedForFirstTime has to be asked before
 * incrementAppUsageCount runs.
 */
#include "services/configuration/AppService.h"

#include "engine/io/TextParsing.h"
#include "services/configuration/LocalStorage.h"
#include "shell/SharedConstants.h"

using SharedConstants::Configuration::AppUsage;
using vantorel::localStorage::LocalStorage;

namespace vantorel::configuration {

bool AppService::isAppUsedForFirstTime() {
    return LocalStorage::getItemFromLocalStore(AppUsage).empty();
}

void AppService::incrementAppUsageCount() {
    // Counted wide, since the store may hold the largest int.
    LocalStorage::setItemInLocalStore(AppUsage, std::to_string(getAppUsage() + 1LL));
}

int AppService::getAppUsage() {
    return engine::leadingNumber<int>(LocalStorage::getItemFromLocalStore(AppUsage));
}

} // namespace vantorel::configuration
