/*
 * Turns litehtml's drawing calls into scene nodes. The draw methods convert litehtml's downward
 * coordinates with toRect, build a label, a shape or a picture node, and add it to the last entry
 * of layers. Plain areas go through outlineOf, which makes the polygon, and fill, which drops
 * those that would show nothing. pushClip and popClip change the last entry, so what is drawn
 * between them lands inside the clip.
 */
#include "engine/web/PageCanvas.h"

#include "engine/io/TextParsing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"

#include <litehtml/litehtml.h>

#include <cmath>

namespace engine {
namespace {

// Six steps make seven points, 15 degrees apart, for a quarter circle.
constexpr int StepsInCorner = 6;
constexpr float MaxTilesInView = 20'000;
// In shares of the font size, upwards from the middle of the line.
constexpr float UnderlineHeight = -0.5f;
constexpr float StrikeHeight = -0.08f;
constexpr float DecorationThickness = 0.06f;

/// Shows its children only inside an area.
class ClipNode : public Node {
public:
    explicit ClipNode(const Rect& area) : area(area) {}

    // The clip must be in place before the children are visited and gone afterwards, or it would
    // also cut what follows. The area is in the parent's coordinates, as just parentToWorld is
    // applied to it.
    void visit(Renderer& renderer, const Affine& parentToWorld) override {
        renderer.pushClip(parentToWorld.apply(area));
        Node::visit(renderer, parentToWorld);
        renderer.popClip();
    }

private:
    Rect area;
};

/// A picture that repeats along either axis, or neither, as far as the clip lets it be seen.
class TilesNode : public Node {
public:
    TilesNode(Picture& picture, const Rect& tile, bool across, bool down)
        : picture(&picture), tile(tile), across(across), down(down) {}

private:
    void draw(Renderer& renderer, const Affine& toWorld) override {
        // The visible area is brought into the node's coordinates, so the number of tiles depends
        // on the view and not on the length of the page.
        const Rect seen = toWorld.inverted().apply(renderer.getVisibleRect());
        const auto [width, height] = tile.size;
        // The index of the tile under the view's lower left corner, counted from the given tile.
        // It may be negative: with tiles 20 wide starting at 10 and a view from -15, floor(-25 /
        // 20) is -2, a tile from -30 to -10. The division needs a tile with a size, which
        // drawBackground sees to.
        const Vec2 first(across ? std::floor((seen.minX() - tile.minX()) / width) : 0,
                         down ? std::floor((seen.minY() - tile.minY()) / height) : 0);
        // One more than fits, since the view can begin inside a tile: a view 100 wide over tiles
        // of 40 gets 3 + 1 columns, enough even if it starts 30 into the first.
        const float columns = across ? std::ceil(seen.size.width / width) + 1 : 1;
        const float rows = down ? std::ceil(seen.size.height / height) + 1 : 1;
        // Beyond the limit nothing is drawn at all. A 1 by 1 tile in a view of 200 by 200 would
        // take 201 * 201 = 40401 quads.
        if (seen.size.isEmpty() || columns * rows > MaxTilesInView)
            return;
        for (float row = 0; row < rows; ++row) {
            for (float column = 0; column < columns; ++column) {
                const Rect place(tile.origin + tile.size.at(first + Vec2(column, row)), tile.size);
                renderer.drawQuad(*picture, picture->getBounds(), Quad::fromRect(place, toWorld), getDisplayedColor());
            }
        }
    }

    RefPtr<Picture> picture;
    Rect tile;
    bool across;
    bool down;
};

Color toColor(const litehtml::web_color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

// litehtml's y is the top edge and grows downwards, while a Rect starts at its bottom and grows
// upwards. A place with y 30 and height 20 therefore reaches from -50 to -30.
Rect toRect(const litehtml::position& place) {
    return Rect(place.x, -static_cast<float>(place.y) - place.height, place.width, place.height);
}

/// Keeps the two ends of a straight side exactly in line.
Vec2 snapped(Vec2 point) {
    constexpr float StepsInPixel = 16;
    return Vec2(std::round(point.x * StepsInPixel), std::round(point.y * StepsInPixel)) / StepsInPixel;
}

/// Anticlockwise from the bottom-left corner.
std::vector<Vec2> outlineOf(const Rect& box, const litehtml::border_radiuses& radii = {}, float inset = 0) {
    // The inset moves the sides inwards and is also taken off each radius, so the rounded corners
    // keep their centres.
    const Rect inner = box.expanded(-inset, -inset);
    // Half the shorter side is the most a radius can be: a box of 40 by 20 with a radius of 50
    // gets 10. The lower bound of 0 matters when the inset exceeds the box, as std::clamp needs
    // its limits in order.
    const float largest = std::max(0.f, std::min(inner.size.width, inner.size.height) / 2);
    const std::pair<Vec2, int> corners[] = {{{0, 0}, radii.bottom_left_x},
                                            {{1, 0}, radii.bottom_right_x},
                                            {{1, 1}, radii.top_right_x},
                                            {{0, 1}, radii.top_left_x}};
    std::vector<Vec2> outline;
    // The first arc starts pointing left and turns to point down, which suits the bottom-left
    // corner. Each later corner goes on where the last one stopped.
    float angle = Pi;
    for (const auto& [shares, wanted] : corners) {
        const float radius = std::clamp(wanted - inset, 0.f, largest);
        // The corners of this smaller box are the centres of the arcs.
        const Rect centres = inner.expanded(-radius, -radius);
        for (int step = 0; step <= StepsInCorner; ++step) {
            const Vec2 spoke = Vec2(radius, 0).rotated(angle + Pi / 2 * step / StepsInCorner);
            const Vec2 point = snapped(centres.origin + centres.size.at(shares) + spoke);
            // With no radius the seven points of a corner coincide, and this leaves one. A box
            // without width or height ends up with fewer than three points, which fill ignores.
            if (outline.empty() || (point != outline.back() && point != outline.front()))
                outline.push_back(point);
        }
        angle += Pi / 2;
    }
    return outline;
}

/// An upright stroke is a rectangle, since the soft edge of a long line would be drawn with a step in it.
void drawStroke(DrawNode& node, Vec2 from, Vec2 to, float width, Color color) {
    // Comparing exactly works because outlineOf has rounded both ends to the same sixteenths of a
    // pixel.
    if (from.x != to.x && from.y != to.y)
        return node.drawLine(from, to, width, color);
    const Vec2 side = from.x == to.x ? Vec2(width / 2, 0) : Vec2(0, width / 2);
    node.drawSolidRect(from - side, to + side, color);
}

// The styles none and hidden come first in litehtml's enumeration and count as no border, whatever
// width is given.
float visibleWidth(const litehtml::border& border) {
    return border.style > litehtml::border_style_hidden ? border.width : 0;
}

} // namespace

// layers takes its first entry from root, so root must stay declared before it.
PageCanvas::PageCanvas(Size pageSize)
    : sheet({0, -pageSize.height}, pageSize), root(Node::create()), layers{root.get()} {
    fill(outlineOf(sheet), Color::White);
}

void PageCanvas::drawText(const std::string& text, const PageFont& font, const litehtml::web_color& color,
                          const litehtml::position& place) {
    const Rect box = toRect(place);
    const Vec2 start = box.origin + box.size.at(anchor::Left);
    // Blank text gets no label, but its line is still drawn below, so an underline runs on through
    // the spaces between words.
    if (!trimmed(text).empty()) {
        const auto label = Label::create(text, font.name, font.size);
        label->setTextColor(toColor(color));
        label->setAnchorPoint(anchor::Left);
        label->setPosition(start);
        layers.back()->addChild(label);
    }
    if (font.underlined || font.struckThrough) {
        // Measured from the middle of the line to the lower edge of the stroke: at size 20 an
        // underline starts 10 below the middle and is 1.2 thick.
        const float height = font.size * (font.underlined ? UnderlineHeight : StrikeHeight);
        fill(outlineOf({start + Vec2(0, height), {box.size.width, font.size * DecorationThickness}}), toColor(color));
    }
}

void PageCanvas::drawBackground(const litehtml::background_paint& background, Picture* picture) {
    // The root's background covers the whole sheet instead of its own box.
    const Rect area = background.is_root ? sheet : toRect(background.clip_box);
    fill(outlineOf(area, background.border_radius), toColor(background.color));
    // A picture without width or height would make TilesNode divide by zero.
    if (picture && background.image_size.width > 0 && background.image_size.height > 0)
        drawPicture(background, *picture, area);
}

void PageCanvas::drawPicture(const litehtml::background_paint& background, Picture& picture, const Rect& area) {
    // Position and size of one tile, from which the others are counted. The clip around the node
    // keeps the repetition within the area.
    const Rect tile = toRect(
        {background.position_x, background.position_y, background.image_size.width, background.image_size.height});
    const bool repeats = background.repeat == litehtml::background_repeat_repeat;
    const auto clip = makeNode<ClipNode>(area);
    clip->addChild(makeNode<TilesNode>(picture, tile,
                                       repeats || background.repeat == litehtml::background_repeat_repeat_x,
                                       repeats || background.repeat == litehtml::background_repeat_repeat_y));
    layers.back()->addChild(clip);
}

void PageCanvas::drawBorders(const litehtml::borders& borders, const litehtml::position& place) {
    const Rect box = toRect(place);
    const float top = visibleWidth(borders.top);
    // The path runs half the width inside the box, so that the outer edge of the stroke meets the
    // box: a width of 4 puts it 2 inside.
    if (borders.radius.top_left_x > 0 && top > 0) {
        // A rounded border is drawn all round like its top side.
        const std::vector<Vec2> path = outlineOf(box, borders.radius, top / 2);
        const auto ring = DrawNode::create();
        // The modulo joins the last point to the first and closes the ring.
        for (std::size_t i = 0; i < path.size(); ++i)
            drawStroke(*ring, path[i], path[(i + 1) % path.size()], top, toColor(borders.top.color));
        layers.back()->addChild(ring);
        return;
    }
    const auto [width, height] = box.size;
    const float right = visibleWidth(borders.right);
    // The four strips overlap at the corners, so their order matters: bottom and top are added
    // after the sides. A side without a visible border has an outline of two points, and fill
    // skips it.
    fill(outlineOf({box.origin, {visibleWidth(borders.left), height}}), toColor(borders.left.color));
    fill(outlineOf({box.maxX() - right, box.minY(), right, height}), toColor(borders.right.color));
    fill(outlineOf({box.origin, {width, visibleWidth(borders.bottom)}}), toColor(borders.bottom.color));
    fill(outlineOf({box.minX(), box.maxY() - top, width, top}), toColor(borders.top.color));
}

void PageCanvas::drawBullet(const litehtml::list_marker& marker) {
    const Rect box = toRect(marker.pos);
    // Marker types other than the square are drawn as a disc as wide as the box.
    if (marker.marker_type == litehtml::list_style_type_square)
        return fill(outlineOf(box), toColor(marker.color));
    const auto dot = DrawNode::create();
    dot->drawSolidCircle(box.centre(), box.size.width / 2, toColor(marker.color));
    layers.back()->addChild(dot);
}

void PageCanvas::pushClip(const litehtml::position& place) {
    const auto clip = makeNode<ClipNode>(toRect(place));
    layers.back()->addChild(clip);
    // The plain pointer stays valid because the clip is a child of the layer before it, and so on
    // back to root.
    layers.push_back(clip.get());
}

void PageCanvas::popClip() {
    // The root always stays, so layers.back() is valid even after a pop without a push.
    if (layers.size() > 1)
        layers.pop_back();
}

void PageCanvas::fill(std::vector<Vec2> corners, Color color) {
    if (color.a == 0 || corners.size() < 3)
        return;
    const auto shape = DrawNode::create();
    shape->drawSolidPolygon(std::move(corners), color);
    layers.back()->addChild(shape);
}

} // namespace engine
