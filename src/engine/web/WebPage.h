#pragma once

#include "engine/scene/Node.h"
#include "engine/web/PageSource.h"
#include "engine/web/PageStyle.h"

#include <memory>
#include <set>

namespace engine {

/// A page that is parsed with the style sheets and pictures that its source has so far. Lengths are in CSS pixels
/// from its top-left corner, y down.
class WebPage {
public:
    WebPage(PageSource source, const PageStyle& style);
    ~WebPage();

    const Url& getUrl() const;
    /// The addresses of what the page asks for, may load, and its source lacks.
    const std::set<std::string>& getMissingResources() const;

    /// Must have succeeded before the rest is used. False if it takes too long.
    [[nodiscard]] bool layOut();
    /// At least the viewport's.
    float getHeight() const;

    /// The page as nodes that hang down from the origin.
    RefPtr<Node> paint() const;

    /// Where the link at this point leads; nothing if there is none, or it names a file that the page may not load.
    std::optional<Url> findLinkAt(Vec2 point) const;
    /// How far down the element of that id or name lies; 0 if there is none.
    float findAnchor(const std::string& name) const;

private:
    /// Keeps litehtml out of this header.
    struct Document;
    std::unique_ptr<Document> document;
};

} // namespace engine
