/*
 * Draws a nine-patch as a part of a widget that starts out at the picture's own size.
 */
#include "engine/ui/ImageView.h"

#include "engine/scene/NinePatchSprite.h"

namespace engine {

RefPtr<ImageView> ImageView::create(const std::string& ninePatchFile) {
    return makeNode<ImageView>(ninePatchFile);
}

ImageView::ImageView(const std::string& ninePatchFile) : picture(NinePatchSprite::create(ninePatchFile)) {
    picture->setAnchorPoint(anchor::BottomLeft);
    Widget::setContentSize(picture->getContentSize());
}

void ImageView::draw(Renderer& renderer, const Affine& toWorld) {
    // Passing the size on at each draw lets the picture follow any resize.
    picture->setContentSize(getContentSize());
    drawPart(picture.get(), renderer, toWorld);
}

} // namespace engine
