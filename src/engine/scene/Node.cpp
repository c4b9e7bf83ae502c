/*
 * Keeps the scene tree and what belongs to each node: its transform, actions and timers. Children
 * stay sorted by z order, which drawing relies on, and know their parent through a back pointer
 * that has to be cleared when either side goes. Adding detaches a child from its old parent, links
 * it, then enters it if this node is running; removing exits it, optionally cleans it up, then
 * unlinks it. Hooks run during these steps may change the tree, so the walks use copies and check
 * the parent again.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/core/Controller.h"
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

RefPtr<Node> Node::create() {
    return makeNode<Node>();
}

Node::~Node() {
    // Children and actions may be held elsewhere and outlive this node, so their pointers back to
    // it are cut.
    for (const auto& child : children)
        child->setParent(nullptr);
    for (const auto& action : actions)
        action->abandon();
}

void Node::enter() {
    // The flag changes before the hook runs, so a nested call does not enter twice.
    if (!std::exchange(running, true))
        onEnter();
}

void Node::exit() {
    if (std::exchange(running, false))
        onExit();
}

void Node::onEnter() {
    // A child's hook may take this node off the stage or move a sibling, so both are checked
    // before each child. The copy keeps the loop valid and the children alive.
    for (const auto& child : Children(children))
        if (running && child->parent == this)
            child->enter();
}

void Node::onExit() {
    for (const auto& child : Children(children))
        if (child->parent == this)
            child->exit();
}

// Stops actions and timers in the whole subtree; the children stay attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : Children(children))
        child->cleanup();
}

void Node::addChild(const RefPtr<Node>& child) {
    if (child)
        addChild(child, child->zOrder);
}

void Node::addChild(const RefPtr<Node>& child, int z) {
    if (!child)
        return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `child` may be an entry of the old parent's list.
    const RefPtr<Node> added = child;
    // Without cleanup, so actions and timers survive a move between parents. A running child exits
    // here and enters again below.
    added->removeFromParent(false);
    // insertChild sorts by this value, so it has to be set first.
    added->zOrder = z;
    added->setParent(this);
    insertChild(added);
    if (running)
        added->enter();
}

void Node::addChild(const RefPtr<Node>& child, int z, int childTag) {
    // Set before adding, so that the child's enter hook already sees the tag.
    if (child)
        child->tag = childTag;
    addChild(child, z);
}

void Node::addChild(const RefPtr<Node>& child, int z, std::string_view childName) {
    if (child)
        child->name = childName;
    addChild(child, z);
}

void Node::insertChild(RefPtr<Node> child) {
    // Goes after children of equal z, so later additions are drawn on top: a new 0 among 0, 0, 2
    // lands third.
    const auto place = std::ranges::upper_bound(children, child->zOrder, {}, &Node::zOrder);
    children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool withCleanup) {
    // Null and children of other nodes are ignored, which lets callers pass the result of a failed
    // search.
    if (!child || child->parent != this)
        return;
    // The child may be running the very method that led here, and the list may hold its last
    // reference.
    controller().keepUntilFrameEnds(child);
    child->exit();
    if (withCleanup)
        child->cleanup();
    // The exit hook may have moved it already.
    if (child->parent == this) {
        child->setParent(nullptr);
        std::erase(children, child);
    }
}

void Node::removeChildByTag(int childTag, bool withCleanup) {
    removeChild(findChild(childTag), withCleanup);
}

void Node::removeChildByName(std::string_view childName, bool withCleanup) {
    removeChild(findChild(childName), withCleanup);
}

void Node::removeAllChildren(bool withCleanup) {
    // A child that an earlier one's hook has already moved is skipped by removeChild's parent
    // check.
    for (const auto& child : Children(children))
        removeChild(child.get(), withCleanup);
}

void Node::removeFromParent(bool withCleanup) {
    if (parent)
        parent->removeChild(this, withCleanup);
}

// Searches direct children only and returns the first match in z order, or null.
Node* Node::findChild(int childTag) const {
    const auto found = std::ranges::find(children, childTag, &Node::tag);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::findChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Node::name);
    return found == children.end() ? nullptr : found->get();
}

void Node::setZOrder(int z) {
    // An unchanged z keeps the node's place among its equals; a changed one puts it behind them in
    // the list. Without a parent the value is just stored for a later addChild.
    if (std::exchange(zOrder, z) == z || !parent)
        return;
    // Erasing drops the parent's reference, so this one keeps the node alive until it is inserted
    // again.
    RefPtr<Node> self = this;
    std::erase(parent->children, self);
    parent->insertChild(std::move(self));
}

void Node::setPosition(Vec2 newPosition) {
    position = newPosition;
}

void Node::setRotation(float degrees) {
    rotation = degrees;
    // linear caches rotation and scale together and has to be rebuilt when either changes. The
    // minus makes positive degrees turn clockwise with y upwards.
    linear = Affine::compose({}, -toRadians(rotation), scale);
}

void Node::setScale(float x, float y) {
    scale = {x, y};
    // Rebuilds linear with the new scale.
    setRotation(rotation);
}

void Node::setAnchorPoint(Vec2 shares) {
    anchorPoint = shares;
}

void Node::setContentSize(Size size) {
    contentSize = size;
}

Size Node::getScaledSize() const {
    const Size size = getContentSize();
    return {size.width * scale.x, size.height * scale.y};
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{}, getContentSize()});
}

Affine Node::getNodeToParentTransform() const {
    // Places the anchor point at position. A 100 by 50 node anchored in its middle, at scale 2 and
    // position (300,200), has its anchor at (100,50) after scaling, so it is shifted by (200,150).
    return Affine::translation(position - linear.apply(getContentSize().at(anchorPoint))) * linear;
}

Affine Node::getNodeToWorldTransform() const {
    // Walks up to the root on each call; visit avoids this by handing the transform down.
    return parent ? parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getNodeToWorldTransform().inverted().apply(world);
}

bool Node::containsWorldPoint(Vec2 world) const {
    return Rect{{}, getContentSize()}.contains(convertToNodeSpace(world));
}

bool Node::isShown() const {
    return visible && (!parent || parent->isShown());
}

std::uint8_t Node::getDisplayedOpacity() const {
    if (!parent || !parent->cascadesOpacity)
        return opacity;
    // Multiplies down the chain until a parent does not cascade, and cuts off the fraction. An
    // opacity of 200 under a parent at half of Opaque shows at about 100.
    return static_cast<std::uint8_t>(opacity * parent->getDisplayedOpacity() / Opaque);
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible)
        return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    std::size_t index = 0;
    // Children with negative z are drawn behind this node, the others in front. The sorted list
    // lets one index serve both loops.
    for (; index < children.size() && children[index]->zOrder < 0; ++index)
        children[index]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; index < children.size(); ++index)
        children[index]->visit(renderer, toWorld);
}

void Node::runAction(const RefPtr<Action>& action) {
    if (!action)
        return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): `action` may be in its earlier target's list.
    const RefPtr<Action> started = action;
    // An action has one target at a time, so running it again, even on the same node, stops it
    // first.
    if (Node* earlier = started->getTarget())
        earlier->stopAction(started.get());
    // Listed before it starts, so an action that is stopped while starting can be found.
    actions.push_back(started);
    controller().getActionRunner().watch(*this);
    started->startWithTarget(this);
}

void Node::runAction(const RefPtr<Action>& action, int actionTag) {
    if (action)
        action->setTag(actionTag);
    runAction(action);
}

void Node::stopAction(Action* action) {
    const RefPtr<Action> stopped = action;
    // Taken off the list before stop runs, while the local reference keeps it alive. Actions of
    // other nodes are left alone.
    if (std::erase(actions, stopped) > 0)
        stopped->stop();
}

void Node::stopActionByTag(int actionTag) {
    // Several actions may share a tag; each round takes one off the list until none is left.
    while (Action* action = getActionByTag(actionTag))
        stopAction(action);
}

void Node::stopAllActions() {
    // The list is emptied first, so an action started from within stop goes into the new list and
    // keeps running.
    for (const auto& action : std::exchange(actions, {}))
        action->stop();
}

Action* Node::getActionByTag(int actionTag) const {
    const auto found = std::ranges::find(actions, actionTag, &Action::getTag);
    return found == actions.end() ? nullptr : found->get();
}

std::size_t Node::getRunningActionCount() const {
    return actions.size();
}

void Node::scheduleUpdate() {
    // The flag keeps the node from being registered with the scheduler twice.
    if (!std::exchange(updating, true))
        controller().getScheduler().addUpdate(*this);
}

void Node::unscheduleUpdate() {
    if (std::exchange(updating, false))
        controller().getScheduler().removeUpdate(*this);
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback) {
    // The first call comes after one full interval.
    schedule(key, interval, Scheduler::Forever, interval, std::move(callback));
}

void Node::schedule(std::string_view key, float interval, int calls, float firstAfter, std::function<void()> callback) {
    hadTimers = true;
    controller().getScheduler().addTimer(*this, key, {firstAfter, interval, calls}, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    // One call after the delay, so the interval of 0 plays no part.
    schedule(key, 0, 1, delay, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    controller().getScheduler().removeTimer(*this, key);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    // Spares nodes that never had a timer the trip to the scheduler. unschedule leaves the flag
    // set, since other keys may remain.
    if (std::exchange(hadTimers, false))
        controller().getScheduler().removeTimers(*this);
}

} // namespace engine
