#include "engine/web/PageLimits.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

namespace engine {
namespace {

constexpr int MaxTags = 10'000;
constexpr std::size_t MaxTextLength = 200'000;
constexpr int MaxDepth = 64;
/// Each table inside another multiplies the work of the layout, so it counts as several levels.
constexpr int TableDepth = 6;

bool staysWithinLimits(const GumboNode& node, int depth, std::size_t& textLength) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) {
        textLength += std::strlen(node.v.text.text);
        return textLength <= MaxTextLength;
    }
    const GumboElement& element = node.v.element;
    if (element.tag == GUMBO_TAG_SCRIPT)
        return true;
    depth += element.tag == GUMBO_TAG_TABLE ? TableDepth : 1;
    return depth <= MaxDepth &&
           std::ranges::all_of(std::span(element.children.data, element.children.length), [&](const void* child) {
               return staysWithinLimits(*static_cast<const GumboNode*>(child), depth, textLength);
           });
}

} // namespace

bool isReasonablePage(const std::string& html) {
    if (html.empty() || html.find('\0') != std::string::npos || std::ranges::count(html, '<') > MaxTags)
        return false;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> tree(
        gumbo_parse_with_options(&options, html.data(), html.size()), destroy);
    std::size_t textLength = 0;
    return staysWithinLimits(*tree->root, 0, textLength);
}

} // namespace engine
