/*
 * Builds the level's ground as one static Box2D body and adds fixtures to it for the objects of
 * the map's collision group. Polylines become chains, circles stay circles, and objects of other
 * types become boxes. Sizes from the map are multiplied by the map scale here, so that the shapes
 * match the scaled map.
 */
#include "level/builders/StaticBodyBuilder.h"

#include "engine/tilemap/TileMap.h"
#include "level/LevelConfiguration.h"
#include "level/builders/MapFormat.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/platform/CLSLOG.h"

#include <box2d/b2_chain_shape.h>

#include <algorithm>

using namespace engine;

namespace {

/// Box2D asserts that a chain's neighbouring vertices are apart.
std::vector<b2Vec2> toDistinctVertices(const std::vector<Vec2>& points) {
    // Each point is compared with the last one kept, not with its direct predecessor, so a run of
    // tiny steps still yields a vertex once the steps add up. Two slops leave a margin over the
    // distance that Box2D checks.
    std::vector<b2Vec2> vertices;
    for (const Vec2 point : points)
        if (vertices.empty() || b2Distance(vertices.back(), toMetres(point)) > 2 * b2_linearSlop)
            vertices.push_back(toMetres(point));
    return vertices;
}

void addChain(b2Body& ground, const std::vector<b2Vec2>& vertices) {
    b2ChainShape chain;
    // The chain's own ends serve as its ghost vertices. front() and back() need a vertex to
    // return, and createPolyline() makes sure that there are at least two.
    chain.CreateChain(vertices.data(), static_cast<int32>(vertices.size()), vertices.front(), vertices.back());
    PhysicsUtil::addFixture(ground, chain, CollisionCategory::Ground);
}

} // namespace

b2Body* StaticBodyBuilder::build(const TileMap& map) const {
    b2Body* ground = PhysicsUtil::createBody(getConfiguration().getWorld(), b2_staticBody, {}, nullptr);
    for (const MapObject& object : getObjects(map, MapFormat::CollisionGroup))
        createFixture(*ground, object);
    return ground;
}

// A box is the fallback, so an object without a type becomes solid as a rectangle.
void StaticBodyBuilder::createFixture(b2Body& ground, const MapObject& object) const {
    if (object.type == "polyLine")
        createPolyline(ground, object);
    else if (object.type == "circle")
        createCircle(ground, object);
    else
        createRect(ground, object);
}

void StaticBodyBuilder::createPolyline(b2Body& ground, const MapObject& object) const {
    std::vector<b2Vec2> vertices = toDistinctVertices(getPolyline(object));
    // A chain needs two vertices, and a polyline whose points nearly coincide shrinks to one.
    if (vertices.size() < 2) {
        logSkipped("a polyline whose count of distinct points is", static_cast<int>(vertices.size()));
        return;
    }
    // A chain is solid from one side only, and a map may draw its ground in either direction.
    addChain(ground, vertices);
    // Box2D copies the vertices into the shape, so the vector can be reversed in place and used
    // again.
    std::ranges::reverse(vertices);
    addChain(ground, vertices);
}

void StaticBodyBuilder::createCircle(b2Body& ground, const MapObject& object) const {
    // Only the width counts, so an ellipse becomes a circle as wide as itself. A width of 40 at a
    // scale of 0.5 gives a radius of 10.
    const float radius = object.size.width * getConfiguration().getMapScale() / 2;
    PhysicsUtil::addCircle(ground, radius, CollisionCategory::Ground, {}, getPosition(object) + Vec2(radius, radius));
}

void StaticBodyBuilder::createRect(b2Body& ground, const MapObject& object) const {
    const Size size = object.size * getConfiguration().getMapScale();
    PhysicsUtil::addBox(ground, size, CollisionCategory::Ground, {}, getPosition(object) + size.centre());
}

void StaticBodyBuilder::createPolygon(b2Body& ground, const MapObject& object, const std::vector<Vec2>& points) const {
    // Box2D asserts that a polygon has no more vertices than this.
    if (points.size() > b2_maxPolygonVertices) {
        CLSLOG("Skipping TMX polygon at x=%d,y=%d for exceeding %d vertices", static_cast<int>(object.position.x),
               static_cast<int>(object.position.y), b2_maxPolygonVertices);
        return;
    }
    std::vector<Vec2> corners;
    corners.reserve(points.size());
    // Flips y, which points down in the offsets: at a scale of 2, an offset of (10, 20) moves the
    // corner by (20, -40).
    for (const Vec2 offset : points)
        corners.push_back(getPosition(object) + Vec2(offset.x, -offset.y) * getConfiguration().getMapScale());
    PhysicsUtil::addPolygon(ground, corners, CollisionCategory::Ground);
}
