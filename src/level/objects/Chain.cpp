/*
 * Builds a column of links, hinges each to the one above it and the first to the anchor's body,
 * and answers questions about the objects on it. The answers are gathered from the joints of the
 * first and last links on every call, so no list of weights has to be kept in step. Moves,
 * visibility and touch are handed on by hand, because the links are not children of the chain.
 */
#include "level/objects/Chain.h"

#include "level/draggable/UserInputObject.h"
#include "level/objects/ChainLink.h"
#include "level/physics/PhysicsUnits.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/platform/CLSLOG.h"

#include <numeric>

using namespace engine;

namespace {

constexpr int LinkZOrder = 1;
constexpr float FirstLinkDensity = 1;
/// Links are hinged this share of the way from their middles to their ends, so that they overlap.
constexpr float HingeShare = 0.8f;

} // namespace

RefPtr<Chain> Chain::create(GameBoard* board, Vec2 position, LevelObject* anchor, int linkCount, float linkDensity,
                            int maxWeights) {
    return makeNode<Chain>(board, position, anchor, linkCount, linkDensity, maxWeights);
}

Chain::Chain(GameBoard* board, Vec2 position, LevelObject* anchor, int linkCount, float linkDensity, int maxWeights)
    : LevelObject(board, position),
      anchor(anchor),
      linkCount(linkCount),
      linkDensity(linkDensity),
      maxWeights(maxWeights) {}

void Chain::activatePhysics(LevelObject* newAnchor) {
    anchor = newAnchor;
    activatePhysics();
}

void Chain::activatePhysics() {
    CLSLOG("Chain Activating physics: %s", className().c_str());
    const float linkHeight = addLink(getPosition(), FirstLinkDensity).getDimension().height;
    // With a link 100 high this is 40: the hinge lies 40 below the upper middle and 40 above the
    // lower one, so hinged middles are 80 apart.
    const Vec2 toHinge(0, HingeShare * linkHeight / 2);
    length = static_cast<float>(linkCount) * linkHeight;

    for (int i = 1; i <= linkCount; ++i) {
        CLSLOG("density %f for link %d with multiplier %f", linkDensity, i - 1, HingeShare);
        // Must be fetched before addLink(), which makes the new link the last one.
        b2Body& upper = *getLastLink();
        const ChainLink& lower = addLink(getPosition() - Vec2(0, static_cast<float>(i) * linkHeight), linkDensity);
        PhysicsUtil::addHinge(upper, -toHinge, *lower.getPhysicsBody(), toHinge);
    }
    if (b2Body* beam = anchor ? anchor->getPhysicsBody() : nullptr) {
        // The hinge sits level with the beam's middle, at the chain's own x: a chain at 300 on a
        // beam at 500 gets an arm of -200.
        const Vec2 arm(getPosition().x - toPoints(beam->GetPosition()).x, 0);
        PhysicsUtil::addHinge(*getStartingLink(), toHinge, *beam, arm);
    }
    CLSLOG("chain added");
}

ChainLink& Chain::addLink(Vec2 position, float density) {
    links.push_back(ChainLink::create(getGameBoard(), position, density));
    if (getParent())
        getParent()->addChild(links.back(), LinkZOrder);
    // The reference outlives later growth of `links`, since the vector moves pointers and not the
    // links themselves.
    return *links.back();
}

b2Body* Chain::getStartingLink() const {
    return links.empty() ? nullptr : links.front()->getPhysicsBody();
}

b2Body* Chain::getLastLink() const {
    return links.empty() ? nullptr : links.back()->getPhysicsBody();
}

std::vector<UserInputObject*> Chain::getAttachedObjects() const {
    if (links.empty())
        return {};
    std::vector<UserInputObject*> objects = links.back()->getHangingObjects();
    // With a single link, first and last are the same, and its objects would be counted twice.
    if (links.size() > 1)
        for (UserInputObject* balloon : links.front()->getHangingObjects())
            objects.push_back(balloon);
    return objects;
}

std::vector<int> Chain::getWeightArrayAttached() const {
    std::vector<int> values;
    for (const UserInputObject* object : getAttachedObjects())
        values.push_back(object->getValue());
    return values;
}

int Chain::getWeightAttached() const {
    const std::vector<int> values = getWeightArrayAttached();
    return std::accumulate(values.begin(), values.end(), 0);
}

bool Chain::canConsume(LevelObject*) {
    // Objects on the first link take up room too: with a limit of 3, two weights and one balloon
    // leave none.
    return std::ssize(getAttachedObjects()) < maxWeights;
}

void Chain::enableTouchRecursively(bool on) {
    LevelObject::enableTouchRecursively(on);
    // The base reaches only children, and the attached objects are not children of the chain.
    for (UserInputObject* object : getAttachedObjects())
        object->enableTouch(on);
}

void Chain::setTransformWithPhysics(Vec2 position, float degrees) {
    // Taken before the base call moves the chain, after which the difference would be zero. Each
    // link is shifted by the same offset, so the spacing stays, but `degrees` turns each about
    // itself and does not swing the column.
    const Vec2 offset = position - getPosition();
    LevelObject::setTransformWithPhysics(position, degrees);
    for (const auto& link : links)
        link->setTransformWithPhysics(link->getPosition() + offset, degrees);
}

void Chain::setVisibleRecursively(bool shown) {
    setVisible(shown);
    for (const auto& link : links)
        link->setVisibleRecursively(shown);
}
