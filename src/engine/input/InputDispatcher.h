#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/input/Key.h"
#include "engine/input/TouchListener.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class TextReceiver;

/// Hands the one finger and the keyboard to their listeners; `controller().getInput()` is the instance.
///
/// Listeners tied to nodes are asked topmost first, then those of fixed priority, lowest number first. Visibility is
/// not tested. A listener goes with its node or owner, which is kept alive for each call.
class InputDispatcher {
public:
    /// Answers whether it took the key, which hides it from the listeners after it.
    using KeyHandler = std::function<bool(Key)>;

    /// Hears only while the node is in the running scene or the overlay.
    void addTouchListener(RefPtr<TouchListener> listener, Node* node);
    void addTouchListener(RefPtr<TouchListener> listener, const RefCounted* owner, int priority);
    /// It hears nothing more, not even the rest of a touch that it claimed. Null is ignored.
    void removeTouchListener(const TouchListener* listener);

    /// Hears of released keys, lowest priority first. Without an owner it stays for the life of the process.
    void addKeyListener(const RefCounted* owner, int priority, KeyHandler onReleased);
    void removeKeyListeners(const RefCounted* owner);

    /// The receiver gives the keyboard back, with null, before it goes.
    void setTextReceiver(TextReceiver* receiver);
    TextReceiver* getTextReceiver() const { return textReceiver; }
    /// While something modal covers it, the receiver keeps the keyboard but hears nothing.
    void setTypingSuspended(bool suspended) { typingSuspended = suspended; }

    // What the window, or a test, reports. Locations are in the window's points.

    /// Ignored while a scene change is pending, so that a doubled tap cannot open a screen twice.
    void beginTouch(Vec2 location);
    void moveTouch(Vec2 location);
    void endTouch(Vec2 location);
    void cancelTouch();
    void turnWheel(Vec2 location, float notches);
    void pressKey(Key key);
    void releaseKey(Key key);
    void typeText(std::string_view utf8);

private:
    struct TouchEntry {
        RefPtr<TouchListener> listener;
        WeakPtr<const RefCounted> owner;
        /// The owner again, when the listener is tied to a node.
        Node* node = nullptr;
        int priority = 0;

        /// The owner, or null when the listener must not be called.
        RefPtr<const RefCounted> holdIfListening() const;
    };
    struct KeyEntry {
        std::optional<WeakPtr<const RefCounted>> owner;
        int priority = 0;
        KeyHandler onReleased;

        bool isDead() const { return owner && !*owner; }
    };
    using TouchEntries = std::vector<std::shared_ptr<TouchEntry>>;
    using TouchCallback = std::function<void(const Touch&)> TouchListener::*;

    void add(TouchEntry entry);
    TouchEntries inAskingOrder() const;
    void tell(const TouchEntries& entries, TouchCallback callback, Vec2 location);

    TouchEntries touchEntries;
    TouchEntries claimants;
    Touch touch;
    std::vector<std::shared_ptr<KeyEntry>> keyEntries;
    TextReceiver* textReceiver = nullptr;
    bool typingSuspended = false;
};

} // namespace engine
