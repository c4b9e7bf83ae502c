#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Each byte that is not part of a well-formed character gives a `ReplacementCharacter`.
std::u32string decode(std::string_view text);
void append(std::string& text, char32_t character);
std::string encode(std::u32string_view characters);

} // namespace engine::utf8
