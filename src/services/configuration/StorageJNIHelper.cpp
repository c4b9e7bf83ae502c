#include "services/configuration/StorageJNIHelper.h"

#include "engine/core/HostMethods.h"
#include "shell/platform/HostClasses.h"

using namespace engine;

namespace {

/// Both signatures begin with the app's context, which the host has no need to be told.
constexpr std::monostate NoContext;

} // namespace

std::string StorageJNIHelper::getter(const std::string& classPath, const std::string& method, const std::string& key) {
    const HostMethod get = hostMethods().find(classPath, method, HostSignature::StoreGetter);
    return get ? hostValueAs<std::string>(get({NoContext, key})) : "";
}

void StorageJNIHelper::setter(const std::string& classPath, const std::string& method, const std::string& key,
                              const std::string& value) {
    if (const HostMethod set = hostMethods().find(classPath, method, HostSignature::StoreSetter))
        set({NoContext, key, value});
}
