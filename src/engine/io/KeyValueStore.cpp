/*
 * Answers reads from an object in memory and brings changes to a JSON file by merging. Every
 * setter goes through change(), which updates the values at once and also records the change.
 * flush() reads the file again, lays the recorded changes over it and writes the result if it
 * differs. The records are dropped only when that has succeeded, so a reload or a failed flush
 * keeps them.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

std::function<void()> failureWatcher;

/// What the file holds, which is no values if it is absent or was damaged. Nothing if it has contents that could be
/// neither read nor kept aside, and so must not be written over.
std::optional<Json> readStoredValues(const std::string& path) {
    if (!files::isFile(path))
        return Json::object();

    const auto text = files::read(path);
    // Unreadable is not the same as damaged: the contents may be good, so the file is neither
    // moved nor replaced.
    if (!text) {
        log("Cannot read " + path);
        return std::nullopt;
    }
    // Valid JSON that is no object, such as [1], counts as damaged too.
    if (auto stored = Json::parse(*text); stored && stored->isObject())
        return stored;

    const auto aside = files::keepAside(path);
    log(path + " is damaged and " + (aside ? "was kept as " + *aside : "cannot be moved aside"));
    return aside ? std::optional(Json::object()) : std::nullopt;
}

void apply(Json& values, const std::string& key, const Json& value) {
    if (value.isNull())
        values.erase(key);
    else
        values.set(key, value);
}

} // namespace

KeyValueStore::KeyValueStore(std::string path) : path(std::move(path)) {
    reload();
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    return values[key].boolOr(fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return values[key].intOr(fallback);
}

std::int64_t KeyValueStore::getInt64(std::string_view key, std::int64_t fallback) const {
    const Json& value = values[key];
    return value.isNumber() ? value.asInt64() : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return values[key].stringOr(fallback);
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    change(key, value);
}

void KeyValueStore::setInt(std::string_view key, int value) {
    change(key, value);
}

void KeyValueStore::setInt64(std::string_view key, std::int64_t value) {
    change(key, value);
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    change(key, std::string(value));
}

void KeyValueStore::remove(std::string_view key) {
    change(key, Json());
}

bool KeyValueStore::flush() {
    // A store without a path, or without changes, succeeds without touching the disk.
    if (path.empty() || changes.empty() || writeChanges())
        return true;
    if (failureWatcher)
        failureWatcher();
    return false;
}

void KeyValueStore::setFailureWatcher(std::function<void()> watcher) {
    failureWatcher = std::move(watcher);
}

bool KeyValueStore::writeChanges() {
    const auto stored = readStoredValues(path);
    if (!stored)
        return false;

    // Merges first: if the file holds a=1 and b=2 and the pending change is b=3, the values become
    // a=1 and b=3.
    takeIn(*stored);
    // When the file already says the same, it is not rewritten.
    if (values != *stored) {
        // The result is not needed, as the write fails and logs the reason if the folder is
        // missing.
        files::createDirectory(FileUtils::directoryOf(path));
        if (!files::writeAtomically(path, values.dump() + '\n'))
            return false;
    }
    changes.clear();
    return true;
}

void KeyValueStore::reload() {
    if (const auto stored = readStoredValues(path))
        takeIn(*stored);
}

void KeyValueStore::change(std::string_view key, Json value) {
    std::string name(key);
    apply(values, name, value);
    // A later change to the same key replaces the earlier one. The name and value are moved only
    // here, after apply() has used them.
    changes.insert_or_assign(std::move(name), std::move(value));
}

void KeyValueStore::takeIn(const Json& stored) {
    // A file that has gone or been damaged since it was last read must not take with it what is still known.
    if (stored.size() > 0 || files::isFile(path))
        values = stored;
    // The assignment may have replaced newer values with those of the file, so the unflushed
    // changes go on top again, removals included.
    for (const auto& [key, value] : changes)
        apply(values, key, value);
}

} // namespace engine
