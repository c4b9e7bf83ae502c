/*
 * Installs a zip archive as a folder by unpacking it beside the old one and swapping the two by
 * renaming once every entry has passed. libarchive, loaded at run time, reads the zip from memory.
 * Each entry's path and type are checked before anything of it is written, and its bytes count
 * against one allowance for the whole archive. The helpers throw through require, and
 * installArchive turns the exception into the reason it returns.
 */
#include "host/downloads/Archive.h"

#include "engine/io/Files.h"
#include "engine/io/SharedLibrary.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <utility>

using namespace engine;
namespace fs = std::filesystem;

namespace host {
namespace {

constexpr int MaxEntries = 20'000;
constexpr const char* Damaged = "The archive is damaged";
constexpr const char* TooLarge = "The archive is too large";
constexpr const char* Unwritable = "The files could not be written";

struct Libarchive : SharedLibrary {
    Libarchive() : SharedLibrary("libarchive.so.13") {}

    LIBRARY_FUNCTION(archive, entry_filetype);
    LIBRARY_FUNCTION(archive, entry_hardlink);
    LIBRARY_FUNCTION(archive, entry_pathname);
    LIBRARY_FUNCTION(archive, read_data);
    LIBRARY_FUNCTION(archive, read_free);
    LIBRARY_FUNCTION(archive, read_new);
    LIBRARY_FUNCTION(archive, read_next_header);
    LIBRARY_FUNCTION(archive, read_open_memory);
    LIBRARY_FUNCTION(archive, read_support_format_zip_seekable);
};

// Loaded at first use; a local static is initialised once even when several threads ask together.
const Libarchive& libarchive() {
    static const Libarchive library;
    return library;
}

void require(bool condition, const char* otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

fs::path checkedPath(archive_entry* entry) {
    const char* name = libarchive().entry_pathname(entry);
    fs::path path = name ? name : "";
    // Compares whole components, so "a/../b" is refused while "a..b" passes.
    require(!path.empty() && path.is_relative() && std::ranges::count(path, "..") == 0,
            "The archive names a place outside its folder");
    const auto type = libarchive().entry_filetype(entry);
    require((type == AE_IFREG || type == AE_IFDIR) && !libarchive().entry_hardlink(entry),
            "The archive holds a link or a special file");
    return path;
}

/// Counts what really comes, not what the entry claims.
std::string readEntry(archive* reader, std::size_t& allowance) {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const la_ssize_t count = libarchive().read_data(reader, block.data(), block.size())) {
        // Errors are negative and have to be caught first: a negative count would pass the size
        // check and enlarge the allowance.
        require(count > 0, Damaged);
        // With 100,000 bytes left, a block of 65,536 leaves 34,464, and a next one of 40,000 is
        // refused.
        require(std::cmp_less_equal(count, allowance), TooLarge);
        allowance -= count;
        bytes.append(block.data(), count);
    }
    return bytes;
}

void unpack(std::string_view zip, const fs::path& folder, std::size_t allowance, const std::stop_token& stop) {
    const std::unique_ptr<archive, decltype(Libarchive::read_free)> reader(libarchive().read_new(),
                                                                           libarchive().read_free);
    // Only the directory at the archive's end tells links from files, and a whole archive from a part of one.
    libarchive().read_support_format_zip_seekable(reader.get());
    // The reader works on these bytes without copying them, so they have to stay alive until it is
    // freed.
    require(libarchive().read_open_memory(reader.get(), zip.data(), zip.size()) == ARCHIVE_OK, Damaged);

    int entries = 0;
    archive_entry* entry = nullptr;
    for (int result = 0; (result = libarchive().read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        require(result == ARCHIVE_OK, Damaged);
        require(++entries <= MaxEntries, TooLarge);
        // Looked at between entries, so a stop takes effect only once the current file is written.
        require(!stop.stop_requested(), "The download was stopped");
        const fs::path path = folder / checkedPath(entry);
        const bool isFolder = libarchive().entry_filetype(entry) == AE_IFDIR;
        // An archive may list a file without its folder, so the parent is created here.
        require(files::createDirectory(isFolder ? path : path.parent_path()), Unwritable);
        require(isFolder || files::writeAtomically(path, readEntry(reader.get(), allowance)), Unwritable);
    }
    // Without an entry no folder was made, and moveIntoPlace would fail with a misleading reason.
    require(entries > 0, "The archive is empty");
}

void moveIntoPlace(const std::string& unpacked, const std::string& folder) {
    const std::string former = folder + ".former";
    // A leftover would block the next rename, which cannot replace a folder that has files in it.
    files::remove(former);
    std::error_code error;
    // Fails when there is no old folder yet, so its error is not looked at; the next call
    // overwrites it.
    fs::rename(folder, former, error);
    fs::rename(unpacked, folder, error);
    if (error) {
        // Puts the old folder back before the failure is reported.
        fs::rename(former, folder, error);
        throw std::runtime_error(Unwritable);
    }
    files::remove(former);
}

} // namespace

std::optional<std::string> installArchive(std::string_view zip, const std::string& folder, std::size_t maxSize,
                                          const std::stop_token& stop) {
    // The suffix is appended to the name, so `folder` must not end in a slash. A sibling can be
    // moved into place by a rename alone.
    const std::string unpacked = folder + ".unpacking";
    try {
        require(files::remove(unpacked), Unwritable);
        unpack(zip, unpacked, maxSize, stop);
        moveIntoPlace(unpacked, folder);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        files::remove(unpacked);
        return error.what();
    }
}

} // namespace host
