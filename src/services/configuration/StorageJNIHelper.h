#pragma once

#include <string>

/// The only code that talks to the host's two text stores. Without the host's method a read gives the empty text and
/// a write is lost, both silently.
class StorageJNIHelper {
public:
    static std::string getter(const std::string& classPath, const std::string& method, const std::string& key);
    static void setter(const std::string& classPath, const std::string& method, const std::string& key,
                       const std::string& value);
};
