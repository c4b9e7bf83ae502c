/*
 * Judges HTML and CSS before litehtml gets them. isReasonablePage makes cheap tests on the raw
 * text, then has gumbo parse it and walks the tree with staysWithinLimits, which adds up the text
 * in one shared counter. The contents of style elements go through isReasonableStyleSheet, which
 * also serves for separate sheets.
 */
#include "engine/web/PageLimits.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

namespace engine {
namespace {

constexpr int MaxTags = 10'000;
constexpr std::size_t MaxTextLength = 200'000;
constexpr int MaxDepth = 64;
constexpr int MaxCellSpan = 64;
constexpr int MaxBlockDepth = 8;

// A missing attribute means 1. Text that is no number gives 0, which passes, and a number too
// large for long gives its limit, which does not.
long spanOf(const GumboElement& element, const char* attributeName) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, attributeName);
    return attribute ? std::strtol(attribute->value, nullptr, 10) : 1;
}

bool hasReasonableSpans(const GumboElement& element) {
    return std::ranges::all_of(std::array{spanOf(element, "colspan"), spanOf(element, "rowspan")},
                               [](long span) { return span >= 0 && span <= MaxCellSpan; });
}

bool staysWithinLimits(const GumboNode& node, int depth, std::size_t& textLength) {
    // Gumbo's remaining kinds below the root, such as text, comments and whitespace, all keep
    // their content in v.text.
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) {
        textLength += std::strlen(node.v.text.text);
        const bool isCss = node.parent->v.element.tag == GUMBO_TAG_STYLE;
        return textLength <= MaxTextLength && (!isCss || isReasonableStyleSheet(node.v.text.text));
    }
    const GumboElement& element = node.v.element;
    if (element.tag == GUMBO_TAG_SCRIPT)
        return true;
    // The depth is tested before the children are visited, which also bounds this recursion.
    return depth < MaxDepth && hasReasonableSpans(element) &&
           std::ranges::all_of(std::span(element.children.data, element.children.length), [&](const void* child) {
               return staysWithinLimits(*static_cast<const GumboNode*>(child), depth + 1, textLength);
           });
}

} // namespace

bool isReasonablePage(const std::string& html) {
    if (html.empty() || html.find('\0') != std::string::npos || std::ranges::count(html, '<') > MaxTags)
        return false;
    GumboOptions options = kGumboDefaultOptions;
    // Keeps gumbo from collecting parse errors, which nobody reads here.
    options.max_errors = 0;
    const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> tree(
        gumbo_parse_with_options(&options, html.data(), html.size()), destroy);
    std::size_t textLength = 0;
    return staysWithinLimits(*tree->root, 0, textLength);
}

bool isReasonableStyleSheet(std::string_view css) {
    int depth = 0;
    return std::ranges::all_of(css, [&](char character) {
        // Stopping at 0 keeps surplus closing braces from making up for later opening ones. Braces
        // in comments and strings count as well.
        depth = std::max(0, depth + (character == '{') - (character == '}'));
        return depth <= MaxBlockDepth;
    });
}

} // namespace engine
