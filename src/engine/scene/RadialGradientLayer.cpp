/*
 * Paints a radial gradient on the CPU into a small square picture and stretches that over the
 * node's content rectangle. setGradient() only stores its value; draw() compares the id of the
 * current gradient and area with that of the picture it holds, and makes a new picture when they
 * differ.
 */
#include "engine/scene/RadialGradientLayer.h"

#include "engine/core/Controller.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureId.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

class GradientPicture : public Picture {
public:
    GradientPicture(const RadialGradient& gradient, Size area)
        : Picture(idOf(gradient, area), {Side, Side}), gradient(gradient), area(area) {}

    // Covers the values that colorAt() and render() read. A new gradient field must be added here
    // too, or draw() would keep the old picture after that field changes.
    static std::uint64_t idOf(const RadialGradient& gradient, Size area) {
        PictureId id("gradient");
        id.add(gradient.innerColor).add(gradient.outerColor).add(gradient.radius).add(gradient.centre);
        return id.add(gradient.expand).add(area).get();
    }

    Bitmap render(const PixelRect&, PixelSize size) override {
        const auto shareOf = [](int index, int count) {
            // Samples at pixel centres: the first of 192 lies at 0.5 / 192, about 0.0026, of the
            // side.
            return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
        };
        Bitmap bitmap(size);
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                // Rows run from the top down but points have y up, hence the 1 - share. Sampling
                // in the area's points keeps the gradient circular once the square is stretched.
                bitmap.row(y)[x] = colorAt(area.at({shareOf(x, size.width), 1 - shareOf(y, size.height)}));
            }
        }
        return bitmap;
    }

private:
    /// A gradient has no detail that stretching would lose.
    static constexpr int Side = 192;

    Pixel colorAt(Vec2 point) const {
        const float reach = ratio(point.distance(gradient.centre), gradient.radius);
        // With radius 100 and expand 0.2, a point 60 from the centre has a reach of 0.6 and a
        // share of 0.4 / 0.8 = 0.5, halfway between the colours. Clamping gives the plain inner
        // colour up to 20 and the outer one from 100.
        const float share = std::clamp(ratio(reach - gradient.expand, 1 - gradient.expand), 0.f, 1.f);
        const auto mix = [&](std::uint8_t Color::*channel) {
            return static_cast<unsigned>(
                std::lround(std::lerp(gradient.innerColor.*channel, gradient.outerColor.*channel, share)));
        };
        return makePixel(mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a));
    }

    RadialGradient gradient;
    Size area;
};

} // namespace

RadialGradientLayer::RadialGradientLayer() {
    Node::setContentSize(controller().getWindowSize());
}

RefPtr<RadialGradientLayer> RadialGradientLayer::create(const RadialGradient& gradient) {
    auto layer = makeNode<RadialGradientLayer>();
    layer->setGradient(gradient);
    return layer;
}

void RadialGradientLayer::setGradient(const RadialGradient& value) {
    gradient = value;
}

void RadialGradientLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Size area = getContentSize();
    // Waiting until drawing means that several changes between two draws cost a single new
    // picture.
    if (!picture || picture->getId() != GradientPicture::idOf(gradient, area)) {
        picture = makeRef<GradientPicture>(gradient, area);
    }
    renderer.drawTile(*picture, picture->getBounds(), Quad::fromRect({{}, area}, toWorld), getDisplayedColor());
}

} // namespace engine
