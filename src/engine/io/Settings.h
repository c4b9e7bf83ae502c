#pragma once

#include "engine/io/KeyValueStore.h"

namespace engine {

/// The application's own settings, kept in the writable directory.
class Settings : public KeyValueStore {
public:
    static constexpr const char* FileName = "settings.json";

    /// Read from the writable directory when first asked for, and again if that has changed. While there is no
    /// writable directory the settings are kept in memory only.
    static Settings& instance();

private:
    Settings() = default;
    explicit Settings(std::string path) : KeyValueStore(std::move(path)) {}
};

} // namespace engine
