/*
 * Passes each read and write to the host's private store through StorageJNIHelper, naming the host
 * method to call; nothing is cached, so a read asks the host again.
 */
#include "services/configuration/LocalStorage.h"

#include "services/configuration/StorageJNIHelper.h"
#include "shell/platform/HostClasses.h"

namespace vantorel::localStorage {

std::string LocalStorage::getItemFromLocalStore(const std::string& key) {
    return StorageJNIHelper::getter(HostClass::LocalStore, "getItemFromLocalStore", key);
}

bool LocalStorage::setItemInLocalStore(const std::string& key, const std::string& value) {
    StorageJNIHelper::setter(HostClass::LocalStore, "setItemInLocalStore", key, value);
    return true;
}

} // namespace vantorel::localStorage
