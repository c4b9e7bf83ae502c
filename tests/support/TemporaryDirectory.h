#pragma once

#include <filesystem>
#include <string_view>

namespace support {

/// A new, empty folder that goes with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return root; }

    /// Writes a file, making the folders on its way, and returns its full path.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view contents) const;

private:
    std::filesystem::path root;
};

} // namespace support
