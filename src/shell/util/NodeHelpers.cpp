/*
 * Creates outlined labels and fits nodes to given sizes. The scales are worked out from the
 * content size rather than the scaled size, so calling a helper again does not compound the scale.
 */
#include "shell/util/NodeHelpers.h"

using namespace engine;

RefPtr<Label> createOutlinedLabel(const std::string& text, const std::string& font, float fontSize, float outlineWidth,
                                  Color color) {
    auto label = Label::create(text, font, fontSize);
    label->setTextColor(color);
    label->enableOutline(Color::Black, outlineWidth);
    return label;
}

float scaleToWidth(Node& node, float width) {
    node.setScale(ratio(width, node.getContentSize().width));
    return node.getScale();
}

float scaleToHeight(Node& node, float height) {
    node.setScale(ratio(height, node.getContentSize().height));
    return node.getScale();
}

float scaleToCover(Node& node, Size area) {
    const Size size = node.getContentSize();
    // The larger ratio covers both axes. A node of 100 by 50 over 200 by 200 has the ratios 2 and
    // 4, and takes 4.
    node.setScale(std::max(ratio(area.width, size.width), ratio(area.height, size.height)));
    return node.getScale();
}

void shrinkToWidth(Node& node, float width) {
    if (node.getScaledSize().width > width)
        scaleToWidth(node, width);
}

void stretchToSize(Node& node, Size size) {
    const Size content = node.getContentSize();
    node.setScale(ratio(size.width, content.width), ratio(size.height, content.height));
}
