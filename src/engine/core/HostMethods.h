#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// An argument or result of a host method; the empty state is "void" or a null text.
using HostValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using HostArguments = std::vector<HostValue>;
using HostMethod = std::function<HostValue(const HostArguments&)>;

/// The value if it is a T; false, zero or the empty text if not.
template <class T>
T hostValueAs(const HostValue& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T();
}

/// The static methods that the host offers the game. A class path may have dots or slashes. Any thread.
class HostMethods {
public:
    /// Replaces an earlier method of the same address.
    void add(std::string_view classPath, std::string_view name, std::string_view signature, HostMethod method);

    /// Empty when the host has no such method.
    HostMethod find(std::string_view classPath, std::string_view name, std::string_view signature) const;

    void clear();

private:
    mutable std::mutex mutex;
    std::map<std::string, HostMethod> methods;
};

HostMethods& hostMethods();

} // namespace engine
