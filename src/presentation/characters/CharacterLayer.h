#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <functional>

class SkeletonCharacter;

/// A character's root node. It keeps the character alive for as long as it has a parent, so a caller may keep the
/// node alone, and both go with the scene.
class CharacterLayer : public engine::Node {
public:
    using TouchSelector = std::function<void(engine::RefCounted*)>;

    /// Null lets the character go; the nodes play on without it.
    void setCharacter(SkeletonCharacter* newCharacter);

    void onExit() override;
    void cleanup() override;
    /// Also sets that of each child.
    void setOpacity(std::uint8_t newOpacity) override;
    void setFlipX(bool flipped);

    /// Only stores them: whoever wants the touches adds a listener that asks touchBeganWithEvent().
    void enableTouchesWithCallbackTouchSelector(engine::RefCounted* target, TouchSelector selector);
    engine::RefCounted* getTouchTarget() const { return touchTarget.get(); }
    void setTouchTarget(engine::RefCounted* target) { touchTarget = target; }
    const TouchSelector& getTouchSelector() const { return touchSelector; }
    void setTouchSelector(TouchSelector selector) { touchSelector = std::move(selector); }
    bool touchBeganWithEvent(const engine::Touch& touch) const;
    void touchEndedWithEvent(const engine::Touch& /*touch*/) {}

private:
    void setParent(engine::Node* newParent) override;
    void holdCharacterWhileAttached();

    engine::WeakPtr<SkeletonCharacter> character;
    engine::RefPtr<SkeletonCharacter> heldCharacter;
    engine::WeakPtr<engine::RefCounted> touchTarget;
    TouchSelector touchSelector;
};
