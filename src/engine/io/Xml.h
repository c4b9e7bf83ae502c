#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace engine {

/// Parses `text` into `document` and returns the root element, which must be named `rootName`. Throws FormatError.
pugi::xml_node parseXml(pugi::xml_document& document, std::string_view text, const char* rootName);

} // namespace engine
