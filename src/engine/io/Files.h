#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on files by their full path. None throws, and all may be used from any thread.
namespace engine::files {

bool isFile(const std::string& path);
bool isDirectory(const std::string& path);

/// The file's bytes, or nothing if it is missing or unreadable.
std::optional<std::string> read(const std::string& path);

/// Creates or replaces a file so that a crash or a full disk leaves either the old contents or the new, never a mix.
/// A failure is logged with its reason.
///
/// `accept` gets the path of the new file before that takes its place, and may refuse it.
[[nodiscard]] bool writeAtomically(const std::string& path, std::string_view contents,
                                   const std::function<bool(const std::string& written)>& accept = nullptr);

/// Renames a damaged file to "<path>.damaged" (numbered if that is taken) and returns that name; nothing on failure.
std::optional<std::string> keepAside(const std::string& path);

/// Also makes the folders on the way. True if the folder is there afterwards.
bool createDirectory(const std::string& path);

/// Removes a file, or a folder with all that is in it. True if it is gone afterwards.
bool remove(const std::string& path);

/// The full paths of a folder's entries, sorted; those of folders end in "/".
std::vector<std::string> list(const std::string& directory);

} // namespace engine::files
