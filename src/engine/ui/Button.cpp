/*
 * Shows a pressable widget with up to two pictures, held as parts rather than children, so they
 * appear only when draw picks one. The choice follows the pressed state and the bright style as
 * they stand at each draw. Loading pictures, resizing and setting a title all pass through
 * setContentSize into layOut, which gives both pictures the button's size and centres them and the
 * title.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Label.h"
#include "engine/scene/NinePatchSprite.h"

namespace engine {

namespace {

constexpr float SwollenScale = 1.08f;

RefPtr<NinePatchSprite> loadPicture(const std::string& picture, PictureSource source) {
    if (picture.empty())
        return nullptr;
    return source == PictureSource::File ? NinePatchSprite::create(picture)
                                         : NinePatchSprite::createWithFrameName(picture);
}

} // namespace

RefPtr<Button> Button::create(const std::string& normal, const std::string& highlighted, PictureSource source) {
    auto button = makeNode<Button>();
    button->loadPictures(normal, highlighted, source);
    return button;
}

RefPtr<Button> Button::createWithFrames(const std::string& normal, const std::string& highlighted) {
    return create(normal, highlighted, PictureSource::Frame);
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::loadPictures(const std::string& normal, const std::string& highlighted, PictureSource source) {
    normalPicture = loadPicture(normal, source);
    highlightedPicture = loadPicture(highlighted, source);
    // Runs even without a normal picture, because this call also lays out a highlighted picture
    // that was just loaded.
    setContentSize(normalPicture ? normalPicture->getContentSize() : getContentSize());
}

void Button::setNinePatchEnabled(bool enabled) {
    ninePatch = enabled;
    layOut();
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    layOut();
}

void Button::setTitleLabel(const RefPtr<Label>& label) {
    removeChild(title.get());
    title = label;
    addChild(title);
    // With a picture, or with the title taken away, the size stays as it is, but the call still
    // centres the new title.
    setContentSize(normalPicture || !title ? getContentSize() : title->getContentSize());
}

void Button::layOut() {
    const Size size = getContentSize();
    for (const auto& picture : {normalPicture, highlightedPicture}) {
        if (!picture)
            continue;
        picture->setSlicingEnabled(ninePatch);
        picture->setContentSize(size);
        picture->setPosition(size.centre());
    }
    if (title)
        title->setPosition(size.centre());
}

void Button::draw(Renderer& renderer, const Affine& toWorld) {
    const bool highlighted = isPressed() || brightStyle == BrightStyle::Highlighted;
    if (highlighted && highlightedPicture) {
        drawPart(highlightedPicture.get(), renderer, toWorld);
    } else if (normalPicture) {
        // The picture keeps its scale between draws, so it has to be set back to 1 once the button
        // is released.
        normalPicture->setScale(highlighted ? SwollenScale : 1);
        drawPart(normalPicture.get(), renderer, toWorld);
    }
}

} // namespace engine
