#pragma once

#include "engine/io/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Booleans, numbers and texts by key, kept in a JSON file. A key that is absent, or holds another kind of value,
/// reads as the fallback.
///
/// Changes reach the disk at `flush()`, which writes them over what the file holds by then, so that two programs
/// sharing a store keep each other's keys. A damaged file is kept aside under another name and reads as empty.
class KeyValueStore {
public:
    /// A store that is kept in memory only.
    KeyValueStore() = default;
    /// Neither the file nor its folder need exist yet.
    explicit KeyValueStore(std::string path);

    bool has(std::string_view key) const { return values.has(key); }
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setInt64(std::string_view key, std::int64_t value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    /// False, with the reason in the log, if the file could not be written. It then has its old contents, and the
    /// changes wait for the next flush.
    bool flush();
    /// The watcher is called inside every flush, of any store, that fails.
    static void setFailureWatcher(std::function<void()> watcher);

    /// Takes in what another program has written. Changes that are not yet flushed stay.
    void reload();

private:
    bool writeChanges();
    void change(std::string_view key, Json value);
    void takeIn(const Json& stored);

    std::string path;
    Json values = Json::object();
    /// What the next flush must write; null stands for a removed key.
    Json::Object changes;
};

} // namespace engine
