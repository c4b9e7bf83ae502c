/*
 * Keeps the listeners for touches, the wheel and released keys, and calls them in asking order.
 * beginTouch() offers a touch to each in turn; those that accept become claimants, and they alone
 * hear its moves and its end or cancellation. Entries are shared and the calling loops walk copies
 * of the lists, so a callback may add or remove listeners. Removal empties an entry's owner, which
 * silences it in the copies too. Typed text and pressed keys go straight to the text receiver.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/core/Controller.h"
#include "engine/core/View.h"
#include "engine/input/TextReceiver.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

using DrawRanks = std::unordered_map<const Node*, int>;

// Gives each node its place in drawing order: children below zero, the node itself, then the other
// children. It relies on the children being sorted by z-order.
void rankInDrawOrder(const Node& node, DrawRanks& ranks) {
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        rankInDrawOrder(**child, ranks);
    ranks.emplace(&node, static_cast<int>(ranks.size()));
    for (; child != children.end(); ++child)
        rankInDrawOrder(**child, ranks);
}

} // namespace

RefPtr<const RefCounted> InputDispatcher::TouchEntry::holdIfListening() const {
    // The owner is tested first, because `node` is a plain pointer that dangles once the owner is
    // gone.
    return owner && (!node || node->isRunning()) ? owner.lock() : nullptr;
}

void InputDispatcher::addTouchListener(RefPtr<TouchListener> listener, Node* node) {
    add({std::move(listener), node, node, 0});
}

void InputDispatcher::addTouchListener(RefPtr<TouchListener> listener, const RefCounted* owner, int priority) {
    add({std::move(listener), owner, nullptr, priority});
}

void InputDispatcher::add(TouchEntry entry) {
    removeTouchListener(entry.listener.get());
    touchEntries.push_back(std::make_shared<TouchEntry>(std::move(entry)));
}

void InputDispatcher::removeTouchListener(const TouchListener* listener) {
    // A listener's callbacks may hold objects whose destructors come back here: let the list settle first.
    TouchEntries removed;
    std::erase_if(touchEntries, [&](const auto& entry) {
        // Entries whose owner has died are swept out too, whichever listener is being removed.
        if (entry->owner && entry->listener != listener)
            return false;
        entry->owner.reset();
        removed.push_back(entry);
        return true;
    });
}

InputDispatcher::TouchEntries InputDispatcher::inAskingOrder() const {
    DrawRanks ranks;
    if (const Scene* scene = controller().getRunningScene())
        rankInDrawOrder(*scene, ranks);
    // Ranked after the scene, so the overlay's nodes have higher numbers and are asked first.
    rankInDrawOrder(controller().getOverlay(), ranks);

    TouchEntries entries = touchEntries;
    std::ranges::stable_sort(entries, {}, [&](const auto& entry) {
        // Node listeners form group 0 and the others group 1. The third node drawn has rank 2 and
        // key (0, -2), which sorts before the first one's (0, 0). The sort is stable, so equal
        // keys keep the order of adding.
        return entry->node ? std::pair(0, -ranks[entry->node]) : std::pair(1, entry->priority);
    });
    return entries;
}

void InputDispatcher::beginTouch(Vec2 location) {
    // The claimants of an unfinished touch hear of its cancellation before `touch` is overwritten.
    cancelTouch();
    touch = {location, location, location};
    for (const auto& entry : inAskingOrder()) {
        // Tested before each listener, so one that starts a scene change also ends the asking.
        if (controller().isSceneChangePending())
            return;
        const auto owner = entry->holdIfListening();
        if (!owner || !entry->listener->onBegan || !entry->listener->onBegan(touch))
            continue;
        claimants.push_back(entry);
        if (entry->listener->swallows)
            return;
    }
}

void InputDispatcher::moveTouch(Vec2 location) {
    if (location != touch.location)
        tell(TouchEntries(claimants), &TouchListener::onMoved, location);
}

void InputDispatcher::endTouch(Vec2 location) {
    // The claimants are emptied before the first callback, so a handler that begins or cancels a
    // touch does not reach them again.
    tell(std::exchange(claimants, {}), &TouchListener::onEnded, location);
}

void InputDispatcher::cancelTouch() {
    tell(std::exchange(claimants, {}), &TouchListener::onCancelled, touch.location);
}

void InputDispatcher::tell(const TouchEntries& entries, TouchCallback callback, Vec2 location) {
    touch.previousLocation = std::exchange(touch.location, location);
    for (const auto& entry : entries)
        if (const auto owner = entry->holdIfListening(); owner && *entry->listener.*callback)
            (*entry->listener.*callback)(touch);
}

void InputDispatcher::turnWheel(Vec2 location, float notches) {
    for (const auto& entry : inAskingOrder()) {
        const auto owner = entry->holdIfListening();
        if (owner && entry->listener->onWheel && entry->listener->onWheel(location, notches))
            return;
    }
}

void InputDispatcher::addKeyListener(const RefCounted* owner, int priority, KeyHandler onReleased) {
    std::erase_if(keyEntries, [](const auto& entry) { return entry->isDead(); });
    auto entry = std::make_shared<KeyEntry>(KeyEntry{std::nullopt, priority, std::move(onReleased)});
    // An empty optional means no owner at all, which isDead() tells apart from an owner that has
    // gone.
    if (owner)
        entry->owner = owner;
    // The upper bound puts a newcomer after its equals, so listeners of one priority are asked in
    // the order of adding.
    keyEntries.insert(std::ranges::upper_bound(keyEntries, priority, {}, &KeyEntry::priority), std::move(entry));
}

void InputDispatcher::removeKeyListeners(const RefCounted* owner) {
    for (const auto& entry : keyEntries)
        if (entry->owner && entry->owner->get() == owner)
            entry->owner->reset();
}

void InputDispatcher::pressKey(Key key) {
    if (textReceiver && !typingSuspended)
        textReceiver->onKeyPressed(key);
}

void InputDispatcher::releaseKey(Key key) {
    for (const auto& entry : std::vector(keyEntries)) {
        const auto owner = entry->owner ? entry->owner->lock() : nullptr;
        // An earlier handler may have removed this entry since the copy was made, so it is tested
        // again just before the call.
        if (!entry->isDead() && entry->onReleased(key))
            return;
    }
}

void InputDispatcher::typeText(std::string_view utf8) {
    if (textReceiver && !typingSuspended)
        textReceiver->onTextTyped(utf8);
}

void InputDispatcher::setTextReceiver(TextReceiver* receiver) {
    textReceiver = receiver;
    if (View* view = controller().getView())
        view->setTextInputActive(receiver != nullptr);
}

} // namespace engine
