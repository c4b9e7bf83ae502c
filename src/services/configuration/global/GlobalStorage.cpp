/*
 * Passes reads and writes to the host's shared store through StorageJNIHelper. Nothing is cached,
 * so two reads of one key may differ when another app writes in between.
 */
#include "services/configuration/global/GlobalStorage.h"

#include "services/configuration/StorageJNIHelper.h"
#include "shell/platform/HostClasses.h"

namespace vantorel::configuration {

std::string GlobalStorage::getItem(const std::string& key) {
    return StorageJNIHelper::getter(HostClass::GlobalStore, "getItemFromGlobalStore", key);
}

void GlobalStorage::setItem(const std::string& key, const std::string& value) {
    StorageJNIHelper::setter(HostClass::GlobalStore, "setItemInGlobalStore", key, value);
}

} // namespace vantorel::configuration
