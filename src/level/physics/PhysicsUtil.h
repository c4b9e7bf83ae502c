#pragma once

#include "engine/core/Geometry.h"
#include "level/physics/CollisionCategory.h"

#include <box2d/b2_body.h>

#include <vector>

namespace engine {
class Node;
}

class BeamBalanceConnector;
class Block;
class Connector;
class LevelObject;
class Player;
class UserInputObject;

/// What a fixture is made of.
struct Material {
    float density = 0;
    float friction = 0.2f;
    float restitution = 0;
    bool sensor = false;
};

/// Questions about a level's world, and the making of bodies. Lengths are in points.
///
/// The world lists its bodies, and a body its contacts and joints, newest first; "first" means that order.
class PhysicsUtil {
public:
    // Changing the world. None of these may be called inside a step, which is where contacts are reported.

    /// One frame's step: always the same length, whatever the frame took.
    static void stepWorld(b2World& world);
    /// Brings the contacts up to date with bodies that were moved by hand, without letting time pass.
    static void refreshContacts(b2World& world);

    static b2Body* createBody(b2World& world, b2BodyType type, engine::Vec2 position, LevelObject* owner);
    /// Signs are ignored and no side is thinner than Box2D can handle, so any size is safe.
    static b2Fixture* addBox(b2Body& body, engine::Size size, CollisionFilter filter, Material material = {},
                             engine::Vec2 centre = {});
    static b2Fixture* addCircle(b2Body& body, float radius, CollisionFilter filter, Material material = {},
                                engine::Vec2 centre = {});
    /// The convex hull of the corners. Null for more than Box2D allows, and for a sliver.
    static b2Fixture* addPolygon(b2Body& body, const std::vector<engine::Vec2>& corners, CollisionFilter filter);
    static b2Fixture* addFixture(b2Body& body, const b2Shape& shape, CollisionFilter filter, Material material = {});
    /// A revolute joint without limits. Each anchor is measured from its body's origin.
    static b2Joint* addHinge(b2Body& a, engine::Vec2 anchorA, b2Body& b, engine::Vec2 anchorB);
    /// Keeps the anchors at most `length` apart.
    static b2Joint* addRope(b2Body& a, engine::Vec2 anchorA, b2Body& b, engine::Vec2 anchorB, float length);
    static void destroyJoints(b2Body& body);

    // Fixture settings, which are safe inside a step too. A null body is ignored.

    static void updateCategoryAndMaskBits(b2Fixture* fixture, std::uint16_t category, std::uint16_t mask);
    static void setFilterOnAllFixtures(b2Body* body, CollisionFilter filter);
    static void setSensorOnAllFixtures(b2Body* body, bool sensor);
    /// The body stays in the world, but meets nothing any more.
    static void makeIntangible(b2Body* body);

    // Questions.

    /// Null for the ground, the walls and the body of an object that is gone.
    static LevelObject* getLevelObject(const b2Body* body);

    /// The object of every body that is a T. An object with two bodies is listed twice.
    template <class T>
    static std::vector<T*> findObjects(b2World& world) {
        std::vector<T*> found;
        for (LevelObject* object : findLevelObjects(world))
            if (auto* typed = dynamic_cast<T*>(object))
                found.push_back(typed);
        return found;
    }
    static Player* findPlayer(b2World& world);
    /// The nearest unfilled connector to the right of the player.
    static Connector* findNextDisconnectedConnector(b2World& world);

    /// False while the player touches an unfilled connector.
    static bool shouldMovePlayer(const Player* player);
    static bool shouldMoveBody(b2Body* body);

    /// The ground, if the object touches it.
    static b2Body* findAttachedPolyline(const LevelObject* object);
    /// The first draggable object that touches the object other than through a circle.
    static UserInputObject* findAttachedInputObject(const LevelObject* object);
    static LevelObject* findAttachedLevelObject(const UserInputObject* object);
    /// The first touching connector that the object fits.
    static Connector* findAttachedConnector(UserInputObject* object);
    /// The first touching connector, whatever it takes.
    static Connector* findNearByConnector(const UserInputObject* object);
    /// The first block in any touching contact of the object, which may be the object itself.
    static Block* findAttachedBlock(const LevelObject* object);

    /// The beam that the object is, or hangs from through any number of joints.
    static BeamBalanceConnector* findJoiningConnector(LevelObject* object);
    /// The objects at the other ends of the body's joints.
    static std::vector<LevelObject*> findJoinedObjects(b2Body* body);
    /// The other body of the body's oldest joint.
    static b2Body* getLastJoinedObject(b2Body* body);

    /// The children with that tag; null for each that is not a draggable object.
    static std::vector<UserInputObject*> getChildrenByTag(const engine::Node* node, int tag);

    /// The density at which a box of the object's size weighs as many kilograms as its number.
    static float computeDensity(const UserInputObject* object);

private:
    static std::vector<LevelObject*> findLevelObjects(b2World& world);
};
