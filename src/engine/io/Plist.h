#pragma once

#include "engine/io/Json.h"

#include <optional>
#include <string>
#include <string_view>

/// XML property lists, read into JSON values: a dict is an object, integer and real are numbers, and date and data
/// are strings that hold the text as written.
namespace engine::plist {

/// Nothing if the text is no property list; `error` then says why.
std::optional<Json> parse(std::string_view text, std::string* error = nullptr);

/// Reads an asset through the search paths. A missing or damaged file is reported as an asset problem.
std::optional<Json> load(const std::string& path);

} // namespace engine::plist
