/*
 * Builds bodies, fixtures and joints, steps the world and changes fixture settings, turning points
 * into metres on the way into Box2D. The shape makers each fill a local shape and hand it to
 * addFixture(), where material and filter are applied. Filters of new and existing fixtures alike
 * are written by updateCategoryAndMaskBits().
 */
#include "level/physics/PhysicsUtil.h"

#include "level/physics/PhysicsUnits.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Fifty steps make one second in the world; sixty advance it by 1.2 seconds.
constexpr float StepSeconds = 0.02f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

/// Box2D asserts that a shape has an area.
float toSafeMetres(float points) {
    // The slop is 0.005 metres, or 0.16 points, so a size of zero still gives a valid shape.
    return std::max(std::abs(toMetres(points)), b2_linearSlop);
}

/// Whether some three of the corners make a triangle that is over a point high above each of its sides.
bool spansAnArea(const std::vector<Vec2>& corners) {
    for (const Vec2 a : corners)
        for (const Vec2 b : corners)
            for (const Vec2 c : corners)
                if ((b - a).cross(c - a) > std::max({a.distance(b), b.distance(c), c.distance(a)}))
                    return true;
    return false;
}

// The definition's collideConnected keeps its default of false, so the two joined bodies do not
// collide with each other.
template <class JointDefinition>
JointDefinition defineJoint(b2Body& a, Vec2 anchorA, b2Body& b, Vec2 anchorB) {
    JointDefinition joint;
    joint.bodyA = &a;
    joint.bodyB = &b;
    joint.localAnchorA = toMetres(anchorA);
    joint.localAnchorB = toMetres(anchorB);
    return joint;
}

} // namespace

void PhysicsUtil::stepWorld(b2World& world) {
    world.Step(StepSeconds, VelocityIterations, PositionIterations);
}

void PhysicsUtil::refreshContacts(b2World& world) {
    // With no time to pass, Box2D updates its contacts and skips the solver. Contact listeners can
    // still be called.
    world.Step(0, 0, 0);
}

b2Body* PhysicsUtil::createBody(b2World& world, b2BodyType type, Vec2 position, LevelObject* owner) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = toMetres(position);
    // The body does not own the object. getLevelObject() reads this pointer back, so it has to be
    // stored as a LevelObject pointer.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(owner);
    return world.CreateBody(&definition);
}

b2Fixture* PhysicsUtil::addBox(b2Body& body, Size size, CollisionFilter filter, Material material, Vec2 centre) {
    b2PolygonShape box;
    // SetAsBox() takes half sides: a box 64 points wide passes 32 points, or 1 metre.
    box.SetAsBox(toSafeMetres(size.width / 2), toSafeMetres(size.height / 2), toMetres(centre), 0);
    return addFixture(body, box, filter, material);
}

b2Fixture* PhysicsUtil::addCircle(b2Body& body, float radius, CollisionFilter filter, Material material, Vec2 centre) {
    b2CircleShape circle;
    circle.m_radius = toSafeMetres(radius);
    circle.m_p = toMetres(centre);
    return addFixture(body, circle, filter, material);
}

b2Fixture* PhysicsUtil::addPolygon(b2Body& body, const std::vector<Vec2>& corners, CollisionFilter filter) {
    // The size is tested first, which also keeps the triple loop short. Fewer than three corners
    // span no area and end here too.
    if (corners.size() > b2_maxPolygonVertices || !spansAnArea(corners))
        return nullptr;
    std::vector<b2Vec2> vertices;
    vertices.reserve(corners.size());
    for (const Vec2 corner : corners)
        vertices.push_back(toMetres(corner));
    b2PolygonShape polygon;
    // Set() works out the hull itself, so the corners may come in any order.
    polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
    return addFixture(body, polygon, filter);
}

b2Fixture* PhysicsUtil::addFixture(b2Body& body, const b2Shape& shape, CollisionFilter filter, Material material) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.density = material.density;
    definition.friction = material.friction;
    definition.restitution = material.restitution;
    definition.isSensor = material.sensor;
    // Box2D copies the shape, so the callers' local shapes may go out of scope.
    b2Fixture* fixture = body.CreateFixture(&definition);
    updateCategoryAndMaskBits(fixture, filter.category, filter.mask);
    return fixture;
}

b2Joint* PhysicsUtil::addHinge(b2Body& a, Vec2 anchorA, b2Body& b, Vec2 anchorB) {
    const auto hinge = defineJoint<b2RevoluteJointDef>(a, anchorA, b, anchorB);
    return a.GetWorld()->CreateJoint(&hinge);
}

b2Joint* PhysicsUtil::addRope(b2Body& a, Vec2 anchorA, b2Body& b, Vec2 anchorB, float length) {
    // A distance joint without stiffness is slack between its limits.
    auto rope = defineJoint<b2DistanceJointDef>(a, anchorA, b, anchorB);
    rope.minLength = 0;
    rope.maxLength = rope.length = toMetres(length);
    rope.stiffness = 0;
    return a.GetWorld()->CreateJoint(&rope);
}

void PhysicsUtil::destroyJoints(b2Body& body) {
    // Destroying a joint frees its edge and unlinks it from both bodies, so the head of the list
    // is read afresh each time.
    while (b2JointEdge* edge = body.GetJointList())
        body.GetWorld()->DestroyJoint(edge->joint);
}

void PhysicsUtil::updateCategoryAndMaskBits(b2Fixture* fixture, std::uint16_t category, std::uint16_t mask) {
    // Starting from the present filter keeps its group index.
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = category;
    filter.maskBits = mask;
    fixture->SetFilterData(filter);
}

void PhysicsUtil::setFilterOnAllFixtures(b2Body* body, CollisionFilter filter) {
    for (b2Fixture* fixture = body ? body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext())
        updateCategoryAndMaskBits(fixture, filter.category, filter.mask);
}

void PhysicsUtil::setSensorOnAllFixtures(b2Body* body, bool sensor) {
    for (b2Fixture* fixture = body ? body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext())
        fixture->SetSensor(sensor);
}

// As a sensor a fixture no longer pushes anything, and the filter keeps it out of contacts.
void PhysicsUtil::makeIntangible(b2Body* body) {
    setSensorOnAllFixtures(body, true);
    setFilterOnAllFixtures(body, CollisionCategory::Nothing);
}
