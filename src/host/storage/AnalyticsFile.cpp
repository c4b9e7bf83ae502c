/*
 * Keeps analytics records as JSON lines in a file that is set aside when full, so that the current
 * file and one old one are all that remain.
 */
#include "host/storage/AnalyticsFile.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "host/MethodTable.h"

#include <ctime>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace host {

AnalyticsFile::AnalyticsFile(std::string path, std::uintmax_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

void AnalyticsFile::append(const std::string& kind, const std::string& record) const {
    // A record that does not parse as JSON is kept as a plain string.
    const Json entry(Json::Object{{"kind", kind},
                                  {"record", Json::parse(record).value_or(Json(record))},
                                  {"time", std::int64_t{std::time(nullptr)}}});
    const std::string line = entry.dump() + '\n';
    // The flush brings a write error into the stream's state, which is what the test reads.
    if (!makeRoomFor(line.size()) || !(std::ofstream(path, std::ios::app) << line << std::flush))
        log("Could not add a record to " + path);
}

bool AnalyticsFile::makeRoomFor(std::uintmax_t bytes) const {
    if (bytes > maxBytes)
        return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // An unknown size, as before the first record, is let through, and the write then shows
    // whether the path works. With the default limit of 524,288 bytes, a file of 524,000 still
    // takes a line of 288, but one of 289 moves it aside.
    if (error || size + bytes <= maxBytes)
        return true;
    std::filesystem::rename(path, path + ".old", error);
    return !error;
}

void AnalyticsFile::addHostMethods() const {
    // Each kind is both the method's name and the record's label. The captured pointers lead to
    // string literals, so they outlive the loop.
    for (const char* kind : {"start", "onRaiseEvent", "updateUserProfile"})
        addTextSink(HostClass::AnalyticsLogger, kind,
                    [this, kind](const std::string& record) { append(kind, record); });
    // Of the maker's apps, only this one runs on a desktop.
    addGetter(HostClass::Analytics, "getInstalledAppCount", HostSignature::Long, [] { return std::int64_t{1}; });
}

} // namespace host
