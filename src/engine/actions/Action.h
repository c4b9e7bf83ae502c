#pragma once

#include "engine/core/RefPtr.h"

namespace engine {

class Node;

/// Something that happens to a node over time. The stock ones are made by the functions of Actions.h.
class Action : public RefCounted {
public:
    /// A fresh action that does the same, without the tag.
    virtual RefPtr<Action> clone() const = 0;

    /// Also starts it anew. Overrides call the base first.
    virtual void startWithTarget(Node* node) { target = node; }
    /// Lets time pass, and answers how much of it was left over when the action became done.
    virtual float step(float seconds) = 0;
    virtual bool isDone() const = 0;
    /// Called when it is done or stopped early. Overrides call the base last.
    virtual void stop() { target = nullptr; }
    /// Forgets a target that is being destroyed, without touching it.
    virtual void abandon() { target = nullptr; }

    /// Null unless it is running.
    Node* getTarget() const { return target; }
    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }

private:
    Node* target = nullptr;
    int tag = -1;
};

} // namespace engine
