/*
 * Shows text in two stages: a TextLayout made from the text and format, then a TextPicture made
 * from that layout and the paint. Setters that affect the arrangement go through change to layOut,
 * which rebuilds the layout at once, drops the picture and updates the content size. Paint setters
 * drop only the picture, and draw makes a new one when there is none.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/text/TextPicture.h"

#include <algorithm>

namespace engine {

Label::Label(std::string text, TextFormat format) : text(std::move(text)), format(std::move(format)) {
    // With the anchor in the middle, the label grows evenly around its position as the text
    // changes.
    setAnchorPoint(anchor::Middle);
    layOut();
}

// Defined here because the header only declares TextPicture, and releasing the picture needs the
// full type.
Label::~Label() = default;

RefPtr<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                            HorizontalAlignment horizontal, VerticalAlignment vertical) {
    return makeNode<Label>(text, TextFormat{.fontName = fontName,
                                            .fontSize = fontSize,
                                            .dimensions = dimensions,
                                            .horizontalAlignment = horizontal,
                                            .verticalAlignment = vertical});
}

template <class T>
void Label::change(T& setting, const T& value) {
    // An equal value costs no new layout. A different one is stored first, since layOut reads the
    // members.
    if (setting != value) {
        setting = value;
        layOut();
    }
}

void Label::setString(const std::string& value) {
    change(text, value);
}

int Label::getLineCount() const {
    return layout->getLineCount();
}

void Label::setFontName(const std::string& fontName) {
    change(format.fontName, fontName);
}

void Label::setFontSize(float fontSize) {
    change(format.fontSize, fontSize);
}

void Label::enableBold() {
    change(format.bold, true);
}

void Label::setDimensions(Size dimensions) {
    change(format.dimensions, dimensions);
}

void Label::setMaxLineWidth(float width) {
    change(format.maxLineWidth, width);
}

void Label::setFitsHeight(bool fits) {
    change(format.fitsHeight, fits);
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    change(format.horizontalAlignment, alignment);
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    change(format.verticalAlignment, alignment);
}

void Label::setTextColor(Color color) {
    paint.color = color;
    picture.reset();
}

void Label::enableOutline(Color color, float width) {
    paint.outlineColor = color;
    // A negative width counts as no outline.
    paint.outlineWidth = std::max(0.f, width);
    picture.reset();
}

void Label::enableShadow(Color color, Vec2 offset) {
    paint.shadowColor = color;
    paint.shadowOffset = offset;
    picture.reset();
}

void Label::enableUnderline() {
    paint.underline = true;
    picture.reset();
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    // Without runs there is nothing to show, so no picture is made.
    if (layout->getRuns().empty()) {
        return;
    }
    if (!picture) {
        picture = makeRef<TextPicture>(layout, paint);
    }
    // The quad covers the picture's own area, not the content size, which leaves room for outline
    // and shadow.
    renderer.drawQuad(*picture, picture->getBounds(), Quad::fromRect(picture->getArea(), toWorld), getDisplayedColor());
}

void Label::layOut() {
    layout = std::make_shared<const TextLayout>(text, format);
    // The old picture was made from the previous layout and no longer matches.
    picture.reset();
    Node::setContentSize(layout->getSize());
}

} // namespace engine
