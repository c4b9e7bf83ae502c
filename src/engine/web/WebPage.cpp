/*
 * Turns HTML into a litehtml tree and answers questions about it. The constructor parses the
 * source through a PageContainer, which also serves layout and painting. The height, the painting,
 * and the places of links and anchors all rest on the positions that layOut works out, so it has
 * to come first.
 */
#include "engine/web/WebPage.h"

#include "engine/web/PageCanvas.h"
#include "engine/web/PageContainer.h"

namespace engine {

struct WebPage::Document {
    Document(PageSource source, const PageStyle& style)
        : viewport(style.viewport), container(std::move(source), style) {
        context.load_master_stylesheet(DefaultStyleSheet);
        tree = litehtml::document::createFromUTF8(container.getSource().html.c_str(), &container, &context);
    }

    Size viewport;
    // Declared before the tree so that it is destroyed after it: the tree was given pointers to
    // this and to the context.
    PageContainer container;
    litehtml::context context;
    litehtml::document::ptr tree;
};

WebPage::WebPage(PageSource source, const PageStyle& style)
    : document(std::make_unique<Document>(std::move(source), style)) {}

WebPage::~WebPage() = default;

const Url& WebPage::getUrl() const {
    return document->container.getSource().url;
}

const std::set<std::string>& WebPage::getMissingResources() const {
    return document->container.getMissingResources();
}

bool WebPage::layOut() {
    return document->container.layOut(*document->tree);
}

float WebPage::getHeight() const {
    return std::max(static_cast<float>(document->tree->height()), document->viewport.height);
}

RefPtr<Node> WebPage::paint() const {
    PageCanvas canvas({document->viewport.width, getHeight()});
    document->container.paint(*document->tree, canvas);
    return canvas.getRoot();
}

std::optional<Url> WebPage::findLinkAt(Vec2 point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // The search goes outwards from the innermost element, so a point on a picture inside a link
    // still finds the link.
    for (auto element = document->tree->root()->get_element_by_point(x, y, x, y); element;
         element = element->parent()) {
        const char* target = element->get_attr("href");
        if (!target || element->get_tagName() != std::string_view("a"))
            continue;
        const auto url = document->container.resolve(target);
        // Only file addresses are held back here; others, such as message links, are left to the
        // caller.
        return url && url->isFile() && !document->container.getSource().mayLoad(*url) ? std::nullopt : url;
    }
    return std::nullopt;
}

float WebPage::findAnchor(const std::string& name) const {
    // Ids are tried first, so an id wins over a matching name even if the name stands higher up.
    for (const auto& [selector, attribute] : {std::pair{"[id]", "id"}, std::pair{"a[name]", "name"}}) {
        for (const auto& element : document->tree->root()->select_all(selector))
            if (name == element->get_attr(attribute, ""))
                return static_cast<float>(element->get_placement().y);
    }
    return 0;
}

} // namespace engine
