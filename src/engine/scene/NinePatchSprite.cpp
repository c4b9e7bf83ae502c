/*
 * Draws a sprite as a grid of three by three tiles. getMiddle picks the stretching part of the
 * picture, cutAxis places the cuts for each axis in pixels and in points, and draw pairs each
 * piece of the picture with its area in the node. With slicing off or no frame set, the plain
 * sprite drawing is used.
 */
#include "engine/scene/NinePatchSprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// The four lines that cut one axis into three, in the picture's pixels and in the node's points.
struct Cuts {
    std::array<int, 4> pixels;
    std::array<float, 4> points;
};

// Corners keep their natural size while both fit. With one point per pixel, a picture of 30 cut at
// 10 and 20 gives 0, 10, 90, 100 for a length of 100. For a length of 10 the corners shrink by
// half, giving 0, 5, 5, 10 and an empty middle.
Cuts cutAxis(int pictureLength, int middleStart, int middleEnd, float length) {
    const float pointsPerPixel = pixelsToPoints({1, 1}).width;
    const float first = static_cast<float>(middleStart) * pointsPerPixel;
    const float last = static_cast<float>(pictureLength - middleEnd) * pointsPerPixel;
    const float shrink = std::min(1.f, ratio(length, first + last));
    return {{0, middleStart, middleEnd, pictureLength}, {0, first * shrink, length - last * shrink, length}};
}

} // namespace

RefPtr<NinePatchSprite> NinePatchSprite::create() {
    return makeNode<NinePatchSprite>();
}

RefPtr<NinePatchSprite> NinePatchSprite::create(const std::string& path) {
    auto sprite = create();
    sprite->setTexture(path);
    return sprite;
}

RefPtr<NinePatchSprite> NinePatchSprite::createWithFrameName(const std::string& frameName) {
    auto sprite = create();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

void NinePatchSprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!slicingEnabled || !getSpriteFrame()) {
        Sprite::draw(renderer, toWorld);
        return;
    }
    const PixelRect& region = getSpriteFrame()->getRegion();
    const PixelRect middle = getMiddle();
    const Size size = getContentSize();
    const Cuts across = cutAxis(region.width, middle.x, middle.right(), size.width);
    const Cuts down = cutAxis(region.height, middle.y, middle.bottom(), size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The cuts count from the frame's own corner, so the region's offset within the
            // texture is added.
            const PixelRect piece{region.x + across.pixels[column], region.y + down.pixels[row],
                                  across.pixels[column + 1] - across.pixels[column],
                                  down.pixels[row + 1] - down.pixels[row]};
            // Picture rows count from the top but the node's y runs upwards. At a height of 100, a
            // top row from 0 to 10 lies at y 90.
            const Rect area(across.points[column], size.height - down.points[row + 1],
                            across.points[column + 1] - across.points[column], down.points[row + 1] - down.points[row]);
            renderer.drawTile(*getTexture(), piece, Quad::fromRect(area, toWorld), getDisplayedColor());
        }
    }
}

// Needs a sprite frame, which draw has checked. The middle takes what the division leaves over: a
// width of 32 gives corners of 10 and a middle of 12.
PixelRect NinePatchSprite::getMiddle() const {
    const auto [width, height] = getSpriteFrame()->getRegion().size();
    return {width / 3, height / 3, width - width / 3 * 2, height - height / 3 * 2};
}

} // namespace engine
