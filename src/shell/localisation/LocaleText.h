#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class Node;
}

/// The key's text in the current language, or the key itself when there is none.
std::string getLocaleText(const std::string& key);

inline std::string getLocaleText_(const std::string& key) {
    return getLocaleText(key);
}

inline std::string NSLocalizedString2(const std::string& key) {
    return getLocaleText(key);
}

using TextArgument = std::variant<int, std::string>;

/// Fills the "%s", "%d" and "%i" of a text with the arguments, in order, and turns "%%" into "%". All else is copied
/// as it stands, as are conversions for which no argument is left, so no text can do the harm it could do to printf.
std::string formatText(std::string_view text, std::initializer_list<TextArgument> arguments);

/// formatText() of the key's text: `formatLocaleText("str_point_earned", {points})`.
std::string formatLocaleText(const std::string& key, std::initializer_list<TextArgument> arguments);

/// The scale at which a key's text takes no more room than the key would; at most 1.
float LocalisedStringMultiplicationFactor(const std::string& key);

void LocalizationSetLanguage(const std::string& code);
std::string LocalizationGetLanguage();
void LocalizationReset();

/// Replaces a label that has the tag by one with the key's text. False, and no change, for any other node.
bool setStringForTag(engine::Node* node, const std::string& key, int tag);

/// The current language's variant of an asset when there is one, else the path itself.
std::string getLocaleFileName(const std::string& path);

/// As getLocaleFileName(), but empty rather than an English voice in another language.
std::string getLocaleVOFileName(const std::string& path);
