#pragma once

#include <chrono>
#include <memory>
#include <string_view>

namespace litehtml {
class document;
class element;
} // namespace litehtml

namespace engine {

/// Gives up a layout that takes too long. Each float or table inside another doubles litehtml's work, so a small page
/// can keep it busy for years, and it has no way of its own to be interrupted.
class LayoutWatch {
public:
    /// An element that looks at the watch whenever it is laid out; null for a tag that needs no watching. The watch
    /// must outlive it.
    std::shared_ptr<litehtml::element> createElement(std::string_view tag,
                                                     const std::shared_ptr<litehtml::document>& document) const;

    /// False if time ran out, after which the document is of no use.
    bool layOut(litehtml::document& document, int width);

private:
    std::chrono::steady_clock::time_point deadline;
};

} // namespace engine
