/*
 * Wraps POSIX descriptors and std::filesystem so that failures come back as return values. Reading
 * collects a file block by block into a string. Writing goes to a temporary file next to the
 * target, which is synced and then renamed over it. A Descriptor owns each file opened here and
 * closes it on every way out, and the functions share no state.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace engine::files {

namespace fs = std::filesystem;

namespace {

// Cannot be copied, because two owners would close the same number twice, and by then it may
// belong to another open file. A negative number, which a failed open gives, is held but not
// closed.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(number);
    }

    bool isOpen() const { return number >= 0; }
    int get() const { return number; }

private:
    int number;
};

// A write may take fewer bytes than it was given: if 60 of 100 go through, the view shrinks to the
// last 40 and the loop goes on. On failure errno is left for the caller to report.
bool writeAll(const Descriptor& file, std::string_view contents) {
    while (!contents.empty()) {
        const auto written = ::write(file.get(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

/// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void syncDirectoryOf(const std::string& path) {
    const Descriptor directory(::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.isOpen())
        ::fsync(directory.get());
}

} // namespace

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isDirectory(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> read(const std::string& path) {
    // A device or a pipe might never end.
    if (!isFile(path))
        return std::nullopt;
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        return std::nullopt;

    std::string contents;
    std::array<char, 1 << 16> block;
    // Zero is the end of the file. An error is negative and so enters the loop too, where an
    // interrupted call is simply tried again.
    while (const auto count = ::read(file.get(), block.data(), block.size())) {
        if (count > 0)
            contents.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return contents;
}

bool writeAtomically(const std::string& path, std::string_view contents,
                     const std::function<bool(const std::string&)>& accept) {
    // The temporary file is in the target's own folder because a rename cannot cross file systems.
    // The X's are replaced in place, so afterwards this string holds the real name.
    std::string temporary = path + ".XXXXXX";
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    const bool written = file.isOpen() && writeAll(file, contents);
    const bool refused = written && accept && !accept(temporary);
    // The sync must come before the rename, or a crash could leave the new name pointing at
    // contents that never reached the disk.
    if (written && !refused && ::fsync(file.get()) == 0 && ::rename(temporary.c_str(), path.c_str()) == 0) {
        syncDirectoryOf(path);
        return true;
    }

    // Taken before the unlink, which may change errno.
    const std::string reason = refused ? "the contents failed their check" : std::generic_category().message(errno);
    if (file.isOpen())
        ::unlink(temporary.c_str());
    log("Cannot write " + path + ": " + reason);
    return false;
}

std::optional<std::string> keepAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Tries "x.damaged", then "x.damaged-2", "x.damaged-3" and so on. An error while looking ends
    // the loop, and the rename then sets the error afresh.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = path + ".damaged-" + std::to_string(number);
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

bool createDirectory(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // Looks again because create_directories also returns false for a folder that was there
    // already.
    return isDirectory(path);
}

bool remove(const std::string& path) {
    std::error_code error;
    // A path that does not exist is no error here, so it counts as removed.
    fs::remove_all(path, error);
    return !error;
}

std::vector<std::string> list(const std::string& directory) {
    std::vector<std::string> entries;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the list
    // early. The increment takes an error code because ++ would throw.
    for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
        const std::string path = entry->path().string();
        entries.push_back(isDirectory(path) ? path + '/' : path);
    }
    std::ranges::sort(entries);
    return entries;
}

} // namespace engine::files
