#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace host {

/// Unpacks a zip archive as `folder`, in place of what was there: all of it, or nothing. Answers why it failed, if it
/// did. Any thread.
///
/// An entry with an absolute path or "..", a link, or more than `maxSize` bytes in all, refuses the whole archive.
std::optional<std::string> installArchive(std::string_view zip, const std::string& folder, std::size_t maxSize,
                                          const std::stop_token& stop = {});

} // namespace host
