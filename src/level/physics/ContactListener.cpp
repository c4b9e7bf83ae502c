/*
 * Registers itself with a physics world and passes each new contact on to the level objects that
 * belong to the two bodies.
 */
#include "level/physics/ContactListener.h"

#include "level/objects/LevelObject.h"
#include "level/physics/PhysicsUtil.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

ContactListener::ContactListener(b2World& world) : world(world) {
    world.SetContactListener(this);
}

ContactListener::~ContactListener() {
    world.SetContactListener(nullptr);
}

void ContactListener::BeginContact(b2Contact* contact) {
    // The references keep both objects alive while a handler runs, even if it removes one.
    const engine::RefPtr<LevelObject> first = PhysicsUtil::getLevelObject(contact->GetFixtureA()->GetBody());
    const engine::RefPtr<LevelObject> second = PhysicsUtil::getLevelObject(contact->GetFixtureB()->GetBody());
    if (first && second && !first->beginContact(second.get()))
        second->beginContact(first.get());
}
