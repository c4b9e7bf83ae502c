/*
 * Converts between UTF-8 and 32-bit characters, and finds where characters start in a text.
 * Malformed input never stops a conversion: the offending byte or code becomes a replacement
 * character. The functions that step through a text look only at the mark of tail bytes and do not
 * check that sequences are well formed.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace engine::utf8 {
namespace {

constexpr int BitsPerTail = 6;
constexpr unsigned TailMark = 0x80;
constexpr unsigned TailBits = 0x3F;
/// By the number of tail bytes: the first character that needs so many.
constexpr std::array<char32_t, 4> FirstWithTails{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one well-formed character of several bytes off the front of the text.
std::optional<char32_t> takeSequence(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the length: 0xE2 is 11100010, so three bytes, two of them tails. A
    // stray tail byte gives 0 and 0xF8 gives 4, and both are refused.
    const std::size_t tails = std::countl_one(lead) - 1;
    if (tails == 0 || tails >= FirstWithTails.size() || tails >= text.size()) {
        return std::nullopt;
    }
    // The shift comes before the mask: with two tails 0x3F becomes 0x0F, and 0xE2 leaves 2. The
    // tails 0x82 and 0xAC then make it 0x20AC.
    char32_t code = lead & TailBits >> tails;
    for (const unsigned char tail : text.substr(1, tails)) {
        if ((tail & ~TailBits) != TailMark) {
            return std::nullopt;
        }
        code = code << BitsPerTail | (tail & TailBits);
    }
    // Refuses overlong forms, such as 0xC0 0x80, whose value 0 needs no tail. The text is still
    // untouched here, so decode() can step over just one byte.
    if (code < FirstWithTails[tails] || !isCharacter(code)) {
        return std::nullopt;
    }
    text.remove_prefix(tails + 1);
    return code;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        if (const auto code = lead < TailMark ? std::nullopt : takeSequence(text)) {
            characters += *code;
        } else {
            characters += lead < TailMark ? lead : ReplacementCharacter;
            text.remove_prefix(1);
        }
    }
    return characters;
}

void append(std::string& text, char32_t character) {
    const char32_t code = isCharacter(character) ? character : ReplacementCharacter;
    std::size_t tails = FirstWithTails.size() - 1;
    while (code < FirstWithTails[tails]) {
        --tails;
    }
    // The cast keeps the low byte: for two tails 0xFF80 becomes 0x3FE0, so the lead of 0x20AC is
    // 0xE0 | 2, or 0xE2.
    const unsigned leadMark = tails == 0 ? 0 : 0xFF80 >> tails;
    text += static_cast<char>(leadMark | code >> BitsPerTail * tails);
    while (tails-- > 0) {
        text += static_cast<char>(TailMark | (code >> BitsPerTail * tails & TailBits));
    }
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        append(text, character);
    }
    return text;
}

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & ~TailBits) != TailMark;
}

std::size_t nextCharacter(std::string_view text, std::size_t at) {
    do
        ++at;
    while (at < text.size() && !startsCharacter(text[at]));
    return std::min(at, text.size());
}

std::size_t previousCharacter(std::string_view text, std::size_t at) {
    // Steps back at least one byte, then on over tails; at 0 it stays there.
    while (at > 0 && !startsCharacter(text[--at])) {
    }
    return at;
}

} // namespace engine::utf8
