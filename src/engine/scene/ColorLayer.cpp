/*
 * Fills the node's content rectangle with one colour: create sets the layer's colour, opacity and
 * size, and draw maps the rectangle to world space and tints it with the displayed colour.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/core/Controller.h"
#include "engine/render/Renderer.h"

namespace engine {

RefPtr<ColorLayer> ColorLayer::create(Color color) {
    return create(color, controller().getWindowSize());
}

RefPtr<ColorLayer> ColorLayer::create(Color color, Size size) {
    auto layer = makeNode<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.fillQuad(Quad::fromRect({{}, getContentSize()}, toWorld), getDisplayedColor());
}

} // namespace engine
