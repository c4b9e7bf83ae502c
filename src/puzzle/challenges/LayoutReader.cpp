/*
 * Turns a JSON layout into a tree of nodes. load reads and parses the text, then build makes the
 * node for the root entry, applies the properties that all kinds share, and calls itself for the
 * children. Absent values fall back to defaults, so an empty object becomes a plain, unnamed node
 * at the origin.
 */
#include "puzzle/challenges/LayoutReader.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "shell/localisation/FontUtil.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr float TitleShare = 0.6f;

RefPtr<Node> createButton(const Json& entry) {
    const float side = entry["size"].floatOr(0);
    const auto button = Button::create(entry["picture"].stringOr(""));
    button->setContentSize({side, side});
    if (entry.has("title")) {
        // The lettering scales with the button: a side of 50 gives a size of 30.
        const auto title = Label::create(entry["title"].stringOr(""), FontUtil::englishButtonFont(), TitleShare * side);
        title->setTextColor(Color::Black);
        button->setTitleLabel(title);
    }
    return button;
}

RefPtr<Node> createPanel() {
    const auto panel = makeNode<Widget>();
    // Anchored at the lower left corner, so a panel that is resized later grows up and to the
    // right from its position.
    panel->setAnchorPoint({});
    return panel;
}

RefPtr<Node> build(const Json& entry) {
    const std::string kind = entry["kind"].stringOr("");
    // An unknown or absent kind gives a plain node, which can still group children.
    auto node = kind == "button" ? createButton(entry) : kind == "panel" ? createPanel() : Node::create();
    node->setName(entry["name"].stringOr(""));
    node->setTag(entry["tag"].intOr(Node::NoTag));
    node->setPosition({entry["x"].floatOr(0), entry["y"].floatOr(0)});
    for (const Json& child : entry["children"].getElements())
        node->addChild(build(child));
    return node;
}

} // namespace

RefPtr<Node> LayoutReader::load(const std::string& path) {
    const auto text = FileUtils::instance().readAsset(path);
    if (!text)
        return nullptr;
    std::string error;
    const auto layout = Json::parse(*text, &error);
    if (!layout) {
        reportAssetProblem(path, error);
        return nullptr;
    }
    return build(*layout);
}
