/*
 * Draws a physics world's shapes and joints as lines in a scene node. The layer lends its pen to
 * the world on entering and withdraws it on leaving; in between, each update clears the canvas and
 * has the world call the pen. Circles and polygons all end up in DrawSegment, which converts
 * metres to points.
 */
#include "level/physics/B2DebugDrawLayer.h"

#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/physics/PhysicsUnits.h"

#include <box2d/b2_draw.h>
#include <box2d/b2_world.h>

using namespace engine;

class B2DebugDrawLayer::Pen final : public b2Draw {
public:
    explicit Pen(DrawNode& canvas) : canvas(canvas) { SetFlags(e_shapeBit | e_jointBit); }

    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override {
        canvas.drawLine(toPoints(from), toPoints(to), LineWidth, Color::fromFloats(color.r, color.g, color.b));
    }
    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        // The modulo closes the outline: with 4 corners, the last segment runs from corner 3 to
        // corner 0.
        for (int32 i = 0; i < count; ++i)
            DrawSegment(corners[i], corners[(i + 1) % count], color);
    }
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        DrawPolygon(corners, count, color);
    }
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override {
        b2Vec2 corners[CircleCorners];
        // Each corner lies a further 360 / 24 = 15 degrees round the circle.
        for (int i = 0; i < CircleCorners; ++i)
            corners[i] = centre + radius * b2Rot(2 * Pi * static_cast<float>(i) / CircleCorners).GetXAxis();
        DrawPolygon(corners, CircleCorners, color);
    }
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override {
        DrawCircle(centre, radius, color);
        // The spoke along the axis makes the body's rotation visible.
        DrawSegment(centre, centre + radius * axis, color);
    }
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override {
        // The size is a diameter on screen, but DrawCircle takes a radius in metres.
        DrawCircle(point, toMetres(size / 2), color);
    }
    void DrawTransform(const b2Transform&) override {}

private:
    static constexpr float LineWidth = 1;
    static constexpr int CircleCorners = 24;

    DrawNode& canvas;
};

RefPtr<B2DebugDrawLayer> B2DebugDrawLayer::create(GameBoard* board) {
    return makeNode<B2DebugDrawLayer>(board);
}

B2DebugDrawLayer::B2DebugDrawLayer(GameBoard* board) : gameBoard(board), pen(std::make_unique<Pen>(*this)) {}

// Defined here because the unique_ptr needs the complete Pen to delete it.
B2DebugDrawLayer::~B2DebugDrawLayer() = default;

void B2DebugDrawLayer::onEnter() {
    DrawNode::onEnter();
    gameBoard->getLevelConfiguration()->getWorld().SetDebugDraw(pen.get());
    scheduleUpdate();
}

void B2DebugDrawLayer::onExit() {
    DrawNode::onExit();
    // The world holds only a plain pointer to the pen, which dies with this layer.
    gameBoard->getLevelConfiguration()->getWorld().SetDebugDraw(nullptr);
}

void B2DebugDrawLayer::onDraw() {
    clear();
    gameBoard->getLevelConfiguration()->getWorld().DebugDraw();
}
