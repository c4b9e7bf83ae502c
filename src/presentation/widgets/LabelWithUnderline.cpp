/*
 * Builds a localised, underlined text as a single child label. The node keeps no pointer to it:
 * getLabel() finds it by its tag, and colour changes and size queries go through that lookup.
 */
#include "presentation/widgets/LabelWithUnderline.h"

#include "engine/scene/Label.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelColor.h"

using namespace engine;

namespace {

// No other child may use this tag, or getLabel() could find the wrong node.
constexpr int UnderlineLabelTag = 1000;

} // namespace

RefPtr<LabelWithUnderline> LabelWithUnderline::buildLabelWithUnderline(const std::string& key, const std::string& font,
                                                                       float size, Color colour) {
    const auto label = Label::create(getLocaleText_(key), font, size);
    label->setTextColor(colour);
    label->enableUnderline();
    label->setAnchorPoint(anchor::Left);

    auto node = makeNode<LabelWithUnderline>();
    node->addChild(label, 0, UnderlineLabelTag);
    node->setContentSize(label->getContentSize());
    return node;
}

RefPtr<LabelWithUnderline> LabelWithUnderline::buildLabelWithUnderline(const std::string& key) {
    return buildLabelWithUnderline(key, FontUtil::headerFont(), static_cast<float>(FontUtil::smallFontSize()),
                                   Color::White);
}

Label* LabelWithUnderline::getLabel() const {
    return getChildByTag<Label>(UnderlineLabelTag);
}

void LabelWithUnderline::setTextAndUnderlineColor(const VantorelColor& colour) {
    // The underline is drawn in the text's colour; tinting the node as well would darken both.
    getLabel()->setTextColor(colour.getColor4B());
}

// Asks the label on each call, so the size follows a later change of its text. Until the label has
// been added, the result is an empty size.
Size LabelWithUnderline::getContentSize() const {
    const Label* label = getLabel();
    return label ? label->getContentSize() : Size{};
}
