/*
 * A single link: a sprite with a dynamic body that it gets during init() and follows on every
 * update. Objects that hang from it are tied to it by joints alone, so the link finds them by
 * walking those joints and passes its moves and visibility on to them.
 */
#include "level/objects/ChainLink.h"

#include "level/draggable/UserInputObject.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto Image = "Game-Assets/image/vantorel/levelObjects/Chain.png";
// At 60 steps a second Box2D keeps 1 / (1 + 50 / 60), about 0.55, of the spin in each step, so a
// link soon stops turning.
constexpr float AngularDamping = 50;
constexpr float Friction = 0.5f;

void collectHangingObjects(const LevelObject& support, std::vector<UserInputObject*>& found) {
    for (LevelObject* joined : PhysicsUtil::findJoinedObjects(support.getPhysicsBody())) {
        auto* object = dynamic_cast<UserInputObject*>(joined);
        // Joints lead both ways: from B, which hangs from A, the walk meets A again, and this test
        // ends the recursion. Neighbouring links fail the cast, so the walk does not spread along
        // the chain.
        if (object && std::ranges::find(found, object) == found.end()) {
            found.push_back(object);
            collectHangingObjects(*object, found);
        }
    }
}

} // namespace

RefPtr<ChainLink> ChainLink::create(GameBoard* board, Vec2 position, float density) {
    return makeNode<ChainLink>(board, position, density);
}

ChainLink::ChainLink(GameBoard* board, Vec2 position, float density) : LevelObject(board, position), density(density) {}

bool ChainLink::init() {
    setTexture(Image);
    stretchToSize(*this, getDimension());
    // Comes after the stretching, because the box takes its size from the scaled sprite. Chain
    // hinges the body as soon as create() returns.
    activatePhysics();
    return true;
}

Size ChainLink::getDimension() const {
    return {getCellInPoints().width / 2, getCellInPoints().height};
}

void ChainLink::activatePhysics() {
    CLSLOG("ChainLink Activating physics: %s", className().c_str());
    body = PhysicsUtil::createBody(getWorld(), b2_dynamicBody, getPosition(), this);
    body->SetAngularDamping(AngularDamping);
    PhysicsUtil::addBox(*body, getScaledSize(), CollisionCategory::Link, {.density = density, .friction = Friction});
    CLSLOG("Chain link created");
}

void ChainLink::onEnter() {
    LevelObject::onEnter();
    scheduleUpdate();
}

void ChainLink::update(float) {
    followBody();
}

void ChainLink::setTransformWithPhysics(Vec2 position, float degrees) {
    // Must be worked out before the base call changes the position.
    const Vec2 offset = position - getPosition();
    LevelObject::setTransformWithPhysics(position, degrees);
    for (UserInputObject* object : getHangingObjects())
        object->setTransformWithPhysics(object->getPosition() + offset, degrees);
}

void ChainLink::setVisibleRecursively(bool shown) {
    setVisible(shown);
    for (UserInputObject* object : getHangingObjects())
        object->setVisibleRecursively(shown);
}

std::vector<UserInputObject*> ChainLink::getHangingObjects() const {
    std::vector<UserInputObject*> found;
    collectHangingObjects(*this, found);
    return found;
}
