/*
 * Looks a name up and converts its text anew on every call, so a malformed text goes unnoticed
 * until it is read.
 */
#include "engine/tilemap/Properties.h"

#include "engine/io/TextParsing.h"

namespace engine {

std::string Properties::getString(std::string_view name, std::string_view fallback) const {
    const auto* text = find(name);
    return text ? *text : std::string(fallback);
}

int Properties::getInt(std::string_view name, int fallback) const {
    const auto* text = find(name);
    // With a fallback of 5, the text "abc" still gives 0.
    return text ? leadingNumber<int>(*text) : fallback;
}

float Properties::getFloat(std::string_view name, float fallback) const {
    const auto* text = find(name);
    return text ? leadingNumber<float>(*text) : fallback;
}

bool Properties::getBool(std::string_view name, bool fallback) const {
    const auto* text = find(name);
    return text ? *text != "0" && *text != "false" : fallback;
}

const std::string* Properties::find(std::string_view name) const {
    // The map's transparent comparison takes the view as it is, without building a string.
    const auto found = texts.find(name);
    return found == texts.end() ? nullptr : &found->second;
}

} // namespace engine
