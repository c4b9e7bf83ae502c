#pragma once

#include <string>
#include <vector>

namespace support {

struct ZipEntry {
    std::string path;
    /// For a link, where it points.
    std::string contents{};
    bool isLink = false;
};

/// The bytes of a zip archive of these entries, whatever their paths say.
std::string zipOf(const std::vector<ZipEntry>& entries);

} // namespace support
