#include "presentation/characters/CharacterLayer.h"

#include "engine/core/Controller.h"
#include "presentation/characters/SkeletonCharacter.h"

#include <cmath>

using namespace engine;

void CharacterLayer::setCharacter(SkeletonCharacter* newCharacter) {
    character = newCharacter;
    holdCharacterWhileAttached();
}

void CharacterLayer::setParent(Node* newParent) {
    Node::setParent(newParent);
    holdCharacterWhileAttached();
}

void CharacterLayer::holdCharacterWhileAttached() {
    // The character holds this layer, so holding it for longer would keep both for ever.
    heldCharacter = getParent() ? character.lock() : nullptr;
}

void CharacterLayer::onExit() {
    Node::onExit();
    touchTarget.reset();
}

void CharacterLayer::cleanup() {
    Node::cleanup();
    // Their targets are likely to be this layer's own ancestors.
    if (const auto owner = character.lock())
        owner->dropCallbacks();
}

void CharacterLayer::setOpacity(std::uint8_t newOpacity) {
    Node::setOpacity(newOpacity);
    for (const auto& child : getChildren())
        child->setOpacity(newOpacity);
}

void CharacterLayer::setFlipX(bool flipped) {
    setScaleX(std::copysign(getScaleX(), flipped ? -1.f : 1.f));
}

void CharacterLayer::enableTouchesWithCallbackTouchSelector(RefCounted* target, TouchSelector selector) {
    setTouchTarget(target);
    setTouchSelector(std::move(selector));
}

bool CharacterLayer::touchBeganWithEvent(const Touch& touch) const {
    // The figure stands about the layer's origin, which is the corner of its box.
    const Rect box = getBoundingBox();
    return !controller().isPaused() &&
           Rect(box.origin, {}).expanded(box.size.width, box.size.height).contains(touch.location);
}
