/*
 * Draws an alert's button as a slab with a caption on top. Every touch phase leads to redraw(),
 * which works out the whole look again from whether the button is pressed, so no drawing state has
 * to be undone.
 */
#include "host/alerts/AlertButton.h"

#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "shell/SharedConstants.h"

using namespace engine;

namespace host {
namespace {

constexpr float CornerRadius = 24;
constexpr float CaptionSize = 28;
constexpr float CaptionOutline = 2;
constexpr float CaptionMargin = 16;
constexpr float PressDepth = 5;

} // namespace

AlertButton::AlertButton(const std::string& text, Size size, style::Shades shades)
    : shades(shades),
      slab(DrawNode::create()),
      caption(Label::create(text, SharedConstants::Font::LatoBold, CaptionSize)) {
    setContentSize(size);
    setAnchorPoint(anchor::BottomLeft);
    setTouchEnabled(true);

    caption->enableOutline(style::Plum, CaptionOutline);
    // Long captions shrink to stay inside the margins, and short ones are never enlarged.
    caption->setScale(std::min(1.f, ratio(size.width - 2 * CaptionMargin, caption->getContentSize().width)));
    addChild(slab);
    addChild(caption);
    redraw();
}

void AlertButton::onTouch(TouchPhase /*phase*/) {
    redraw();
}

void AlertButton::redraw() {
    const float depth = isPressed() ? PressDepth : 0;
    const Size size = getContentSize();
    slab->clear();
    // The slab's height and its lip lose the same depth, and the caption drops by as much, so they
    // sink together.
    style::drawSlab(*slab, {0, 0, size.width, size.height - depth}, CornerRadius, shades, style::LipHeight - depth);
    caption->setPosition(size.centre() + Vec2{0, style::LipHeight / 2 - depth});
}

} // namespace host
