/*
 * Reveals part of a sprite by clipping it, so the picture is never squeezed.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<LoadingBar> LoadingBar::create(const std::string& file, float percent) {
    auto bar = makeNode<LoadingBar>(Sprite::create(file));
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar(RefPtr<Sprite> sprite) : picture(std::move(sprite)) {
    picture->setAnchorPoint(anchor::BottomLeft);
    Widget::setContentSize(picture->getContentSize());
}

void LoadingBar::setPercent(float value) {
    // NaN fails the comparison and becomes 0 too.
    percent = value > 0 ? std::min(value, 100.f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Affine& toWorld) {
    const Size size = picture->getContentSize();
    // A picture 200 wide at 25 percent shows its left 50 points.
    renderer.pushClip(toWorld.apply(Rect{0, 0, size.width * percent / 100, size.height}));
    drawPart(picture.get(), renderer, toWorld);
    renderer.popClip();
}

} // namespace engine
