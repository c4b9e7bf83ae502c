/*
 * Answers questions about a level's world by walking the lists that Box2D keeps for it: bodies of
 * the world, contacts and joints of a body. Each body is turned back into its level object by
 * getLevelObject(), and a dynamic_cast then picks out the wanted kind. Most contact questions go
 * through findTouching(), which adds a test to that cast. The contact lists are only as fresh as
 * the last step, so after moving a body by hand, call refreshContacts() before asking. Nothing
 * here changes the world.
 */
#include "level/physics/PhysicsUtil.h"

#include "level/draggable/Block.h"
#include "level/objects/Player.h"
#include "level/physics/PhysicsUnits.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "shell/platform/CLSLOG.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Box2D lists a contact as soon as two bounding boxes overlap, so IsTouching() is needed to keep
// the ones whose shapes really meet. A null body gives an empty list, which is why the callers
// pass getPhysicsBody() on unchecked.
std::vector<b2ContactEdge*> getTouchingContacts(b2Body* body) {
    std::vector<b2ContactEdge*> touching;
    for (b2ContactEdge* edge = body ? body->GetContactList() : nullptr; edge; edge = edge->next)
        if (edge->contact->IsTouching())
            touching.push_back(edge);
    return touching;
}

/// The first T that touches the body and that `accepts(object, contact)` lets pass.
template <class T, class Test>
T* findTouching(b2Body* body, Test accepts) {
    for (b2ContactEdge* edge : getTouchingContacts(body))
        if (auto* other = dynamic_cast<T*>(PhysicsUtil::getLevelObject(edge->other)))
            if (accepts(*other, *edge->contact))
                return other;
    return nullptr;
}

template <class T>
T* findTouching(b2Body* body) {
    return findTouching<T>(body, [](const T&, const b2Contact&) { return true; });
}

// Which body supplies fixture A and which fixture B does not depend on who asks, so both sides are
// checked.
bool involvesCircle(const b2Contact& contact) {
    return contact.GetFixtureA()->GetType() == b2Shape::e_circle ||
           contact.GetFixtureB()->GetType() == b2Shape::e_circle;
}

// Searches depth first along the joints and stops at the first beam. A joint is listed by both of
// its bodies, so without `visited` the search would go back and forth between two joined objects
// for ever. The one list is shared by the whole recursion, which also ends loops of several
// bodies. The object must not be null.
BeamBalanceConnector* findBeam(LevelObject* object, std::vector<LevelObject*>& visited) {
    if (auto* beam = dynamic_cast<BeamBalanceConnector*>(object))
        return beam;
    visited.push_back(object);
    for (LevelObject* joined : PhysicsUtil::findJoinedObjects(object->getPhysicsBody()))
        if (std::ranges::find(visited, joined) == visited.end())
            if (BeamBalanceConnector* beam = findBeam(joined, visited))
                return beam;
    return nullptr;
}

} // namespace

// The cast is right only because createBody() stores a LevelObject pointer; one stored as another
// type could come back with a wrong address.
LevelObject* PhysicsUtil::getLevelObject(const b2Body* body) {
    // Box2D 2.4.1 has no accessor for a constant body.
    return body ? reinterpret_cast<LevelObject*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

std::vector<LevelObject*> PhysicsUtil::findLevelObjects(b2World& world) {
    std::vector<LevelObject*> found;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        if (LevelObject* object = getLevelObject(body))
            found.push_back(object);
    return found;
}

Player* PhysicsUtil::findPlayer(b2World& world) {
    const std::vector<Player*> players = findObjects<Player>(world);
    return players.empty() ? nullptr : players.front();
}

Connector* PhysicsUtil::findNextDisconnectedConnector(b2World& world) {
    const Player* player = findPlayer(world);
    if (!player)
        return nullptr;
    Connector* nearest = nullptr;
    for (Connector* connector : findObjects<Connector>(world)) {
        const float x = connector->getPosition().x;
        // Both comparisons are strict: a connector level with the player does not count, and of
        // two at the same x the first listed stays. With the player at 100 and open connectors at
        // 90, 300 and 200, 90 is passed over, 300 is taken and 200 then replaces it.
        if (x > player->getPosition().x && !connector->isConnected() && (!nearest || x < nearest->getPosition().x))
            nearest = connector;
    }
    return nearest;
}

// Both bodies have to exist and be clear of open connectors, since shouldMoveBody() answers false
// for null.
bool PhysicsUtil::shouldMovePlayer(const Player* player) {
    return shouldMoveBody(player->getPhysicsBody()) && shouldMoveBody(player->getAlternatePhysicsBody());
}

bool PhysicsUtil::shouldMoveBody(b2Body* body) {
    const auto isOpen = [](const Connector& connector, const b2Contact&) { return !connector.isConnected(); };
    return body && !findTouching<Connector>(body, isOpen);
}

b2Body* PhysicsUtil::findAttachedPolyline(const LevelObject* object) {
    // The ground is known by what it lacks: it is static and has no level object.
    for (b2ContactEdge* edge : getTouchingContacts(object->getPhysicsBody()))
        if (edge->other->GetType() == b2_staticBody && !getLevelObject(edge->other))
            return edge->other;
    return nullptr;
}

UserInputObject* PhysicsUtil::findAttachedInputObject(const LevelObject* object) {
    const auto directly = [](const UserInputObject&, const b2Contact& contact) { return !involvesCircle(contact); };
    return findTouching<UserInputObject>(object->getPhysicsBody(), directly);
}

LevelObject* PhysicsUtil::findAttachedLevelObject(const UserInputObject* object) {
    return findTouching<LevelObject>(object->getPhysicsBody());
}

Connector* PhysicsUtil::findAttachedConnector(UserInputObject* object) {
    const auto fits = [object](Connector& connector, const b2Contact&) { return connector.canAttach(object); };
    return findTouching<Connector>(object->getPhysicsBody(), fits);
}

Connector* PhysicsUtil::findNearByConnector(const UserInputObject* object) {
    return findTouching<Connector>(object->getPhysicsBody());
}

Block* PhysicsUtil::findAttachedBlock(const LevelObject* object) {
    for (b2ContactEdge* edge : getTouchingContacts(object->getPhysicsBody())) {
        // Contacts with ownerless bodies are left out before either side is looked at, so a block
        // that touches only the ground does not find itself.
        if (!getLevelObject(edge->other))
            continue;
        for (b2Fixture* side : {edge->contact->GetFixtureA(), edge->contact->GetFixtureB()})
            if (auto* block = dynamic_cast<Block*>(getLevelObject(side->GetBody())))
                return block;
    }
    return nullptr;
}

BeamBalanceConnector* PhysicsUtil::findJoiningConnector(LevelObject* object) {
    std::vector<LevelObject*> visited;
    return object ? findBeam(object, visited) : nullptr;
}

std::vector<LevelObject*> PhysicsUtil::findJoinedObjects(b2Body* body) {
    std::vector<LevelObject*> joined;
    for (b2JointEdge* edge = body ? body->GetJointList() : nullptr; edge; edge = edge->next)
        if (LevelObject* object = getLevelObject(edge->other))
            joined.push_back(object);
    return joined;
}

b2Body* PhysicsUtil::getLastJoinedObject(b2Body* body) {
    b2Body* last = nullptr;
    for (b2JointEdge* edge = body ? body->GetJointList() : nullptr; edge; edge = edge->next)
        last = edge->other;
    return last;
}

// Looks at direct children only, not at their descendants.
std::vector<UserInputObject*> PhysicsUtil::getChildrenByTag(const Node* node, int tag) {
    std::vector<UserInputObject*> found;
    for (const auto& child : node->getChildren())
        if (child->getTag() == tag)
            found.push_back(dynamic_cast<UserInputObject*>(child.get()));
    return found;
}

float PhysicsUtil::computeDensity(const UserInputObject* object) {
    const float width = toMetres(object->getScaledSize().width);
    const float height = toMetres(object->getScaledSize().height);
    // The sign is dropped, as a weight cannot be negative. A number of -8 on a box of 64 by 32
    // points, which is 2 by 1 metres, gives 8 / 2 = 4 kilograms per square metre.
    const float density = ratio(static_cast<float>(std::abs(object->getValue())), width * height);
    CLSLOG("weight %d, width %f, height %f, density %f", object->getValue(), width, height, density);
    return density;
}
