/*
 * Puts a dropped object in its place on a beam and ties it there with Box2D joints: a balloon,
 * whose value is negative, on a slack rope, and everything else on a hinge. A weight needs nothing
 * further from this node once it is built. For a balloon the node is updated each frame, finds the
 * rope again and redraws the string, or removes the string and itself when the rope is gone. The
 * rope carries this node's address in its user data, which is how it is recognised among the
 * balloon's joints.
 */
#include "level/draggable/UserInputObjectConnectorJoint.h"

#include "engine/core/Controller.h"
#include "engine/scene/DrawNode.h"
#include "level/LevelAssets.h"
#include "level/LevelConfiguration.h"
#include "level/draggable/UserInputObject.h"
#include "level/objects/Chain.h"
#include "level/objects/ChainLink.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "shell/platform/CLSLOG.h"

#include <box2d/b2_joint.h>

using namespace engine;

namespace {

// Shares of the way from a node's middle to its top or bottom edge.
constexpr float Hook = 0.95f;
// A share above 1 lies outside the node: at a height of 100 this hook is 57.5 points from the
// middle, 7.5 beyond the edge.
constexpr float HookBelowIcicles = 1.15f;
constexpr float StringEnd = 0.9f;

constexpr float RopeInChainLengths = 1.2f;

constexpr int RopeLineTag = 39392;
constexpr float StringPixels = 2;
constexpr Color StringAtNight{14, 241, 250};
constexpr auto DaylightTheme = "2";

// The offset follows the scaled height and ignores rotation: height 100 and share 0.9 give (0,
// 45). Callers negate it to get the bottom edge.
Vec2 upwards(const Node& node, float share) {
    return {0, share * node.getScaledSize().height / 2};
}

} // namespace

RefPtr<UserInputObjectConnectorJoint> UserInputObjectConnectorJoint::create(GameBoard* board, Connector* connector,
                                                                            UserInputObject* object) {
    auto joint = makeNode<UserInputObjectConnectorJoint>(board);
    // The node is returned even when nothing is built. Its balloon is then null, so it is never
    // scheduled and draws nothing.
    if (auto* beam = dynamic_cast<BeamBalanceConnector*>(connector); beam && object && object->getPhysicsBody())
        joint->build(*beam, *object);
    return joint;
}

UserInputObjectConnectorJoint::~UserInputObjectConnectorJoint() {
    // The rope can outlive this node, so the address stored in it is cleared before it dangles.
    // The balloon is still held here, because members are released only after this body has run.
    if (b2Joint* string = findString())
        string->GetUserData().pointer = 0;
}

bool UserInputObjectConnectorJoint::init() {
    setTexture(LevelAssets::Transparent);
    return true;
}

void UserInputObjectConnectorJoint::onEnter() {
    LevelObject::onEnter();
    if (balloon)
        scheduleUpdate();
}

void UserInputObjectConnectorJoint::build(BeamBalanceConnector& beam, UserInputObject& object) {
    CLSLOG("UserInputObjectConnectorJoint::build");
    const Chain* chain = beam.getClosestChain(object.getPosition());
    LevelObject* support = chain ? PhysicsUtil::getLevelObject(beam.getSnappingBody(&object)) : nullptr;
    // A missing chain also leaves the support null, so this one test guards the chain that is
    // dereferenced below. An object cannot be joined to itself either.
    if (!support || support == &object)
        return;

    // The object is moved before it is joined, so that the solver need not pull it across the gap.
    object.setTransformWithPhysics(beam.getSnappingPosition(&object), beam.getTiltAngle());
    if (object.getValue() < 0)
        tieBalloon(*support, *chain, object);
    else
        hangWeight(beam, *support, *chain, object);
    object.getPhysicsBody()->SetGravityScale(object.getDefaultGravityScale());
    // A drag had put the fixtures in the DraggedObject category, and a joined object has to
    // collide as a loose one again.
    PhysicsUtil::setFilterOnAllFixtures(object.getPhysicsBody(), CollisionCategory::LooseObject);
    CLSLOG("DONE UserInputObjectConnectorJoint::build");
}

void UserInputObjectConnectorJoint::tieBalloon(LevelObject& support, const Chain& chain, UserInputObject& object) {
    // A rope limits only the greatest distance, so the balloon may drift nearer: a chain of 50
    // points allows up to 60. The support goes in first because update() reads it back as body A.
    b2Joint* string = PhysicsUtil::addRope(*support.getPhysicsBody(), upwards(support, Hook), *object.getPhysicsBody(),
                                           -upwards(object, Hook), chain.getLength() * RopeInChainLengths);
    string->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    balloon = &object;
}

void UserInputObjectConnectorJoint::hangWeight(BeamBalanceConnector& beam, LevelObject& support, const Chain& chain,
                                               UserInputObject& object) {
    const auto* upper = dynamic_cast<const UserInputObject*>(&support);
    // Only a non-movable input object moves the hook past its edge. A chain link makes the cast
    // null and keeps the ordinary hook.
    const float supportHook = upper && upper->isNonMovable() ? HookBelowIcicles : Hook;
    PhysicsUtil::addHinge(*support.getPhysicsBody(), -upwards(support, supportHook), *object.getPhysicsBody(),
                          upwards(object, Hook));

    // Light links would stretch under a heavy weight, so a rope from the beam takes the load.
    if (dynamic_cast<const ChainLink*>(&support)) {
        b2Body& beamBody = *beam.getPhysicsBody();
        // The arm runs level from the beam's middle to the chain: a beam at x 300 and a chain at x
        // 420 give (120, 0).
        const Vec2 arm(chain.getPosition().x - toPoints(beamBody.GetPosition()).x, 0);
        PhysicsUtil::addRope(beamBody, arm, *object.getPhysicsBody(), {0, PointsPerMetre},
                             chain.getLength() * RopeInChainLengths);
    }
}

b2Joint* UserInputObjectConnectorJoint::findString() const {
    // Without a balloon or its body the loop has no edge to start from, and the result is null.
    b2Body* balloonBody = balloon ? balloon->getPhysicsBody() : nullptr;
    for (b2JointEdge* edge = balloonBody ? balloonBody->GetJointList() : nullptr; edge; edge = edge->next)
        if (edge->joint->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(this))
            return edge->joint;
    return nullptr;
}

void UserInputObjectConnectorJoint::update(float) {
    b2Joint* string = findString();
    const LevelObject* support = string ? PhysicsUtil::getLevelObject(string->GetBodyA()) : nullptr;
    // A string that was found implies a balloon, so the balloon is dereferenced only after the
    // support has been checked.
    if (support && balloon->isVisible() && balloon->getParent()) {
        drawString(*support);
    } else {
        // The line is a child of the balloon's parent, not of this node, so it would stay on
        // screen if only this node left.
        removeAndReleaseNodeX();
        // This may drop the last reference to the node, so nothing may follow it.
        removeFromParent();
    }
}

void UserInputObjectConnectorJoint::drawString(const LevelObject& support) {
    if (!line) {
        line = DrawNode::create();
        // One step below the balloon in z-order keeps the string behind it.
        balloon->getParent()->addChild(line, balloon->getZOrder() - 1, RopeLineTag);
    }
    // Both ends use a smaller share than the hooks, so the string starts and stops slightly inside
    // the pictures.
    const Vec2 from = toPoints(support.getPhysicsBody()->GetPosition()) + upwards(support, StringEnd);
    const Vec2 to = balloon->getPosition() - upwards(*balloon, StringEnd);
    // Without clearing, each frame's line would be added to the earlier ones.
    line->clear();
    line->drawLine(from, to, StringPixels / controller().getContentScaleFactor(),
                   getConfiguration().isTheme(DaylightTheme) ? Color::Black : StringAtNight);
}

void UserInputObjectConnectorJoint::removeAndReleaseNodeX() {
    if (line)
        line->removeFromParent();
    releaseNodeX();
}
