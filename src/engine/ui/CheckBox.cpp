/*
 * Chooses among five sprites from state read at each draw: pressed, touch enabled and selected.
 * The sprites are parts rather than children, so they show only through draw.
 */
#include "engine/ui/CheckBox.h"

#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<CheckBox> CheckBox::create(const Pictures& pictures) {
    return makeNode<CheckBox>(pictures);
}

CheckBox::CheckBox(const Pictures& pictures)
    : box(Sprite::create(pictures.box)),
      pressedBox(Sprite::create(pictures.pressedBox)),
      tick(Sprite::create(pictures.tick)),
      disabledBox(Sprite::create(pictures.disabledBox)),
      disabledTick(Sprite::create(pictures.disabledTick)) {
    // The plain box alone sets the size, and the other pictures are centred on it.
    Widget::setContentSize(box->getContentSize());
    for (const auto& picture : {box, pressedBox, tick, disabledBox, disabledTick})
        picture->setPosition(box->getContentSize().centre());
    setTouchEnabled(true);
}

void CheckBox::onTouch(TouchPhase phase) {
    // Widget reports an end outside the box as Cancelled, so sliding off before lifting leaves the
    // tick unchanged.
    if (phase == TouchPhase::Ended)
        selected = !selected;
}

void CheckBox::draw(Renderer& renderer, const Affine& toWorld) {
    const auto& enabledBox = isPressed() ? pressedBox : box;
    drawPart((isTouchEnabled() ? enabledBox : disabledBox).get(), renderer, toWorld);
    if (selected)
        drawPart((isTouchEnabled() ? tick : disabledTick).get(), renderer, toWorld);
}

} // namespace engine
