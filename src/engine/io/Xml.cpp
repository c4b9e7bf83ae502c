#include "engine/io/Xml.h"

#include "engine/io/FormatError.h"

#include <string>

namespace engine {

pugi::xml_node parseXml(pugi::xml_document& document, std::string_view text, const char* rootName) {
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result)
        throw FormatError("invalid XML at byte " + std::to_string(result.offset) + ": " + result.description());
    const auto root = document.child(rootName);
    if (!root)
        throw FormatError(std::string("there is no <") + rootName + "> element");
    return root;
}

} // namespace engine
