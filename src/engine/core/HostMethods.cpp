/*
 * Keeps the host's methods in one table under a mutex, keyed by a text built from class path, name
 * and signature.
 */
#include "engine/core/HostMethods.h"

#include <algorithm>

namespace engine {

namespace {

// Dots become slashes so both spellings meet: "a.b.C", "run" and "()V" give "a/b/C.run()V".
std::string address(std::string_view classPath, std::string_view name, std::string_view signature) {
    std::string path(classPath);
    std::ranges::replace(path, '.', '/');
    return path.append(".").append(name).append(signature);
}

} // namespace

void HostMethods::add(std::string_view classPath, std::string_view name, std::string_view signature,
                      HostMethod method) {
    const std::scoped_lock lock(mutex);
    methods[address(classPath, name, signature)] = std::move(method);
}

// Returns a copy, so the caller runs it without the lock and a later replacement cannot destroy it
// meanwhile.
HostMethod HostMethods::find(std::string_view classPath, std::string_view name, std::string_view signature) const {
    const std::scoped_lock lock(mutex);
    const auto found = methods.find(address(classPath, name, signature));
    return found == methods.end() ? HostMethod() : found->second;
}

void HostMethods::clear() {
    const std::scoped_lock lock(mutex);
    methods.clear();
}

HostMethods& hostMethods() {
    static auto& table = *new HostMethods;
    return table;
}

} // namespace engine
