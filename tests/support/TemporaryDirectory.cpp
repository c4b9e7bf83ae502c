/*
 * Makes a uniquely named folder under the system's temporary path and removes it with all its
 * contents on destruction.
 */
#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace support {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "pivot-puzzle-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the real name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    root = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

fs::path TemporaryDirectory::write(const fs::path& relative, std::string_view contents) const {
    fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

} // namespace support
