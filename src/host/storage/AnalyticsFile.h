#pragma once

#include <cstdint>
#include <string>

namespace host {

/// Where the analytics records end, since nothing leaves the machine. Each line is a JSON object with the host method
/// that got the record ("kind"), the record itself ("record") and the time in seconds since the epoch ("time").
class AnalyticsFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 512 * 1024;

    /// A full file becomes "<path>.old", replacing the one before it.
    explicit AnalyticsFile(std::string path, std::uintmax_t maxBytes = DefaultMaxBytes);

    /// A record that cannot be written, or is larger than the file may be, is logged and lost.
    void append(const std::string& kind, const std::string& record) const;

    /// Offers the analytics logger's methods to the game. They must be withdrawn before this goes.
    void addHostMethods() const;

private:
    bool makeRoomFor(std::uintmax_t bytes) const;

    std::string path;
    std::uintmax_t maxBytes;
};

} // namespace host
