// A character's size and place in a scene.

#include "presentation/characters/SkeletonCharacter.h"

#include "engine/skeleton/SkeletonNode.h"
#include "presentation/counters/BaseCandyCounter.h"
#include "presentation/effects/VantorelFadeTo.h"
#include "shell/util/VantorelUtil.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int SkeletonZOrder = 10;
constexpr int SkeletonTag = 100;
constexpr float ReferenceWindowHeight = 768;
constexpr float PhoneEnlargement = 1.35f;
constexpr float HealthIndicatorGap = 10;
constexpr float ResizeSeconds = 1;

} // namespace

IconSize SkeletonCharacter::computeIconSizeFromContext(Context forContext) const {
    if (forContext == Context::Large)
        return IconSize::Huge;
    return forContext == Context::Small ? IconSize::Medium : IconSize::Large;
}

// By default the contexts lead only to 100, 121 or 165. The 60 of IconSize::Small needs a subclass
// that overrides computeIconSizeFromContext(), and the final 200 is for a value outside the enum.
float SkeletonCharacter::get1XSizeByContext(Context forContext) const {
    switch (computeIconSizeFromContext(forContext)) {
    case IconSize::Small:
        return 60;
    case IconSize::Medium:
        return 100;
    case IconSize::Large:
        return 121;
    case IconSize::Huge:
        return 165;
    }
    return 200;
}

float SkeletonCharacter::getSizeByContext(Context forContext) const {
    const bool enlarged = !VantorelUtil::isTablet() && (forContext == Context::Screen || forContext == Context::Large);
    // For Context::Screen and a size of 121, a tablet window 1536 points high gives 242; a phone
    // window 384 high gives 60.5, enlarged to about 81.7.
    return get1XSizeByContext(forContext) * szWin.height / ReferenceWindowHeight * (enlarged ? PhoneEnlargement : 1);
}

float SkeletonCharacter::computeScaleFor(Context newContext) {
    setContext(newContext);
    // Dividing out the present scale keeps repeated calls from compounding: a box 50 high at scale
    // 0.5 counts as 100, so a wanted height of 121 gives a scale of 1.21. abs() keeps a mirrored
    // skeleton from yielding a negative height.
    const float unscaledHeight = ratio(skeletonNode->getBoundingBox().size.height, std::abs(skeletonNode->getScaleY()));
    setOriginalScale(ratio(getSizeByContext(newContext), unscaledHeight));
    return getOriginalScale();
}

void SkeletonCharacter::adjustScaleFor(Context newContext) {
    skeletonNode->setScale(computeScaleFor(newContext));
    if (healthIndicator) {
        // Uses the box after scaling, so the bar sits just above the new height.
        healthIndicator->setPosition({0, skeletonNode->getBoundingBox().size.height + HealthIndicatorGap});
        if (newContext == Context::Large)
            healthIndicator->setVisible(false);
    }
    resizeCharacterLayer();
}

void SkeletonCharacter::animateAdjustScaleFor(Context newContext) {
    // The context and the original scale change at once, while the visible scale follows over a
    // second.
    runCharacterAction(act::scaleTo(ResizeSeconds, computeScaleFor(newContext)));
}

void SkeletonCharacter::replaceThisIconSizeContext(SkeletonCharacter& other, Context newContext) {
    // Its place in the scene may be all that keeps the other one alive.
    const RefPtr<SkeletonCharacter> replaced = &other;
    Node& old = *replaced->getRootNode();
    // Read before the removal, which ends the link to the parent.
    Node* parent = old.getParent();
    old.removeFromParent();

    // Comes before setOriginalScale(), since it sets the original scale itself, which the old root
    // node's scale then replaces.
    adjustScaleFor(newContext);
    characterLayer->setPosition(old.getPosition());
    setOriginalScale(old.getScale());
    characterLayer->setScale(old.getScale());
    setIsSoundEffectDisabled(replaced->getIsSoundEffectDisabled());
    if (parent)
        addToParentZ(parent, old.getZOrder());
    // Drops the other character's reference to its skeleton node, not to its layer.
    replaced->resetRootNode();
}

void SkeletonCharacter::addCharacterToLayer() {
    // Placed above the health bar, which has z-order 0.
    characterLayer->addChild(skeletonNode, SkeletonZOrder, SkeletonTag);
    resizeCharacterLayer();
}

void SkeletonCharacter::resizeCharacterLayer() {
    const Size box = skeletonNode->getBoundingBox().size;
    characterLayer->setContentSize({box.width * skeletonNode->getScaleX(), box.height * skeletonNode->getScaleY()});
}

void SkeletonCharacter::updateBoundingBox() {
    setOriginalBoundingBox(skeletonNode->getBoundingBox());
}

// In a window 720 high, a medium character sinks 4 on the screen and 9 in the game, a large one 8
// and 4.5; the remaining cases give about 10.3.
float SkeletonCharacter::getOffsetByContext() const {
    const IconSize size = computeIconSizeFromContext(getContext());
    const bool medium = size == IconSize::Medium;
    if (medium || size == IconSize::Large) {
        if (getContext() == Context::Screen)
            return szWin.height / (medium ? 180 : 90);
        if (getContext() == Context::Game)
            return szWin.height / (medium ? 80 : 160);
    }
    return szWin.height / 70;
}

Vec2 SkeletonCharacter::convertToCenterPointFromGroundLevel(Vec2 groundPoint) const {
    if (usesCentrePosition)
        return groundPoint;
    // A layer 100 high with an offset of 8 turns ground height 200 into a centre at 242. The
    // height is read now, so scale the character before placing it.
    return groundPoint + Vec2{0, characterLayer->getBoundingBox().size.height / 2 - getOffsetByContext()};
}

Vec2 SkeletonCharacter::getGroundPosition() const {
    if (usesCentrePosition)
        return getPosition();
    return getPosition() - Vec2{0, characterLayer->getBoundingBox().size.height / 2 + getOffsetByContext()};
}

void SkeletonCharacter::setPositionInternal(Vec2 position) {
    // The origin keeps the position as given, while the layer, and so getPosition(), holds the
    // converted centre.
    setOriginPosition(position);
    characterLayer->setPosition(convertToCenterPointFromGroundLevel(position));
}

void SkeletonCharacter::removeFromParentAndCleanup() {
    // Also ends event callbacks still due, since they run as actions of the root node.
    stopAllActions();
    setVisible(false);
}

void SkeletonCharacter::setOpacity(float fraction) {
    // The skeleton may have been given to another parent.
    if (skeletonNode)
        skeletonNode->setOpacity(opacityOf(fraction));
    characterLayer->setOpacity(opacityOf(fraction));
}

void SkeletonCharacter::enableTouchesWithCallbackTouchSelector(RefCounted* target,
                                                               CharacterLayer::TouchSelector selector) {
    characterLayer->enableTouchesWithCallbackTouchSelector(target, std::move(selector));
}

void SkeletonCharacter::runCharacterAction(const RefPtr<Action>& action) {
    // Before loading, the action is dropped. Running on the skeleton node, it goes on when that
    // node moves to another parent.
    if (skeletonNode)
        skeletonNode->runAction(action);
}

void SkeletonCharacter::setFlipX(bool flipped) {
    // Only the sign changes, so the size survives and repeating the same direction has no effect.
    if (skeletonNode)
        skeletonNode->setScaleX(std::copysign(skeletonNode->getScaleX(), flipped ? -1.f : 1.f));
}

Node* SkeletonCharacter::changeParent(Node* newParent) {
    // Read before addChild() changes it. The skeleton must be loaded and the new parent must not
    // be null.
    Node* oldParent = skeletonNode->getParent();
    newParent->addChild(skeletonNode);
    return oldParent;
}
