#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Each byte that is not part of a well-formed character gives a `ReplacementCharacter`.
std::u32string decode(std::string_view text);
void append(std::string& text, char32_t character);
std::string encode(std::u32string_view characters);

/// Whether the byte is the first of a character, so that a text may be cut before it.
bool startsCharacter(char byte);
/// Where the character after, or before, the one at byte `at` starts. Both stop at the ends of the text.
std::size_t nextCharacter(std::string_view text, std::size_t at);
std::size_t previousCharacter(std::string_view text, std::size_t at);

} // namespace engine::utf8
