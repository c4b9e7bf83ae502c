#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Without the white space at either end.
std::string_view trimmed(std::string_view text);

/// The pieces between the separators, untrimmed. An empty text is one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Takes a finite decimal number, and any white space before it, off the front of the text. Whatever the locale, the
/// decimal mark is a point.
template <typename Number>
std::optional<Number> takeNumber(std::string_view& text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || !std::isfinite(number))
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

/// The number that the text begins with, or 0.
template <typename Number>
Number leadingNumber(std::string_view text) {
    return takeNumber<Number>(text).value_or(0);
}

/// Nothing unless the text is a number and no more.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    const auto number = takeNumber<Number>(text);
    return text.empty() ? number : std::nullopt;
}

} // namespace engine
