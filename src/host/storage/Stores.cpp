/*
 * Registers a getter and a setter in the host's method table for each of two stores, whose files
 * the data folder names. Both functions of a pair capture the same store object, which therefore
 * lives as long as either of them stays registered.
 */
#include "host/storage/Stores.h"

#include "engine/io/KeyValueStore.h"
#include "host/MethodTable.h"
#include "host/storage/DataFolder.h"

#include <memory>

using namespace engine;

namespace host {
namespace {

// The first argument is the caller's context, which a desktop has no use for.
constexpr std::size_t KeyArgument = 1;
constexpr std::size_t ValueArgument = 2;

void addStore(const char* classPath, const char* getter, const char* setter, const std::string& path) {
    const auto store = std::make_shared<KeyValueStore>(path);
    hostMethods().add(classPath, getter, HostSignature::StoreGetter, [store](const HostArguments& arguments) {
        // The file may have changed since the last read, and the copy in memory would not show it.
        store->reload();
        return store->getString(textArgument(arguments, KeyArgument));
    });
    hostMethods().add(classPath, setter, HostSignature::StoreSetter, [store](const HostArguments& arguments) {
        store->setString(textArgument(arguments, KeyArgument), textArgument(arguments, ValueArgument));
        // Without this the next getter's reload would read a file that lacks the new value.
        store->flush();
        return HostValue();
    });
}

} // namespace

void addStoreMethods(const DataFolder& folder) {
    addStore(HostClass::LocalStore, "getItemFromLocalStore", "setItemInLocalStore", folder.getLocalStorePath());
    addStore(HostClass::GlobalStore, "getItemFromGlobalStore", "setItemInGlobalStore", folder.getGlobalStorePath());
}

} // namespace host
