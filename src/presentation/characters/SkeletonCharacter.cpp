/*
 * Loads a character's skeleton, ties it to its owner, resets it and lets it go. init() builds the
 * layer and the health bar; loading then creates the skeleton node from the name, starts the idle
 * animations and puts the node into the layer. From then on layer and character refer to each
 * other, until onReleaseReferences() breaks the tie. The skeleton reports completions and events
 * back through weak pointers. Changes of skin, slots or pose do nothing while there is no skeleton
 * node.
 */
#include "presentation/characters/SkeletonCharacter.h"

#include "engine/core/Controller.h"
#include "engine/skeleton/SkeletonNode.h"
#include "presentation/counters/BaseCandyCounter.h"
#include "shell/SharedConstants.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr float PointsPerSkeletonUnit = 0.5f;

} // namespace

// The layer must exist before addHealthIndicator(), which hangs the bar on it. Running after
// construction lets the virtual hasHealth() reach the subclass.
bool SkeletonCharacter::init() {
    setSzWin(controller().getWindowSize());
    setIsEventPropogationEnabled(true);
    setCharacterLayer(makeNode<CharacterLayer>());
    addHealthIndicator();
    return true;
}

std::pair<std::string, std::string> SkeletonCharacter::lookupPathOf(const std::string& prefix,
                                                                    const std::string& name) {
    // Prefix "p/" and name "lightning" give "p/lightning/lightning.json" and
    // "p/lightning/lightning.atlas".
    const std::string stem = prefix + name + "/" + name;
    return {stem + ".json", stem + ".atlas"};
}

std::pair<std::string, std::string> SkeletonCharacter::getLookupPath() const {
    return lookupPathOf(getPrefix(), name);
}

void SkeletonCharacter::onAfterInitShouldAddLightingEffects(bool addLight) {
    const auto [skeletonPath, atlasPath] = getLookupPath();
    setSkeletonNode(SkeletonNode::create(skeletonPath, atlasPath, PointsPerSkeletonUnit));
    // Three idle animations take tracks 0 to 2, which makes 3 the first free track; without any,
    // nextTrack is NoTrack.
    nextTrack = setIdleAnimations(true);
    characterLayer->setName(className());
    characterLayer->setCharacter(this);
    listenToSkeleton();
    updateExpressions();
    updateBoundingBox();
    addCharacterToLayer();
    setVelocity(0);
    if (addLight)
        addLightEffect();
}

void SkeletonCharacter::listenToSkeleton() {
    // The character owns the skeleton node, which holds these listeners, so a strong pointer here
    // would keep both alive for good.
    const WeakPtr<SkeletonCharacter> self = this;
    skeletonNode->setCompletionListener([self](int track) {
        if (const auto character = self.lock())
            character->onAnimationCompletedOnTrack(track);
    });
    skeletonNode->setEventListener([self](int track, const SkeletonEvent& event) {
        if (const auto character = self.lock())
            character->onEventRaisedOnTrackEvent(track, event.intValue);
    });
}

void SkeletonCharacter::onReleaseReferences() {
    if (!skeletonNode)
        return;
    // The listeners go first, while the members can still be reached. The temporary RefPtr below
    // keeps the layer alive during its own call, even if the character and its reference to the
    // layer are destroyed.
    skeletonNode->setCompletionListener(nullptr);
    skeletonNode->setEventListener(nullptr);
    // Last, as it may destroy this character.
    RefPtr {
        characterLayer
        } -> setCharacter(nullptr);
}

void SkeletonCharacter::onBeforeExit() {
    if (!skeletonNode)
        return;
    if (healthIndicator)
        healthIndicator->onBeforeExit();
    removeFromParentAndCleanup();
    // Actions given to runCharacterAction() run on the skeleton node, so stopping the root node
    // has not ended them.
    skeletonNode->stopAllActions();
    skeletonNode->getSkeleton().clearTracks();
    skeletonNode->setVisible(false);
    dropCallbacks();
    // Nothing may touch the character after this call, so the queue and the listeners are emptied
    // before it.
    onReleaseReferences();
}

void SkeletonCharacter::setSkeletonNode(RefPtr<SkeletonNode> node) {
    skeletonNode = std::move(node);
}

Node* SkeletonCharacter::getCharacterNode() const {
    return skeletonNode.get();
}

void SkeletonCharacter::updateExpressions() {
    if (hasFeelings())
        for (const auto& [slot, attachment] : getSlotVsAttachmentsForCurrentState())
            setSlotAttachmentForSlot(attachment, slot);
}

void SkeletonCharacter::setSlotAttachmentForSlot(const std::string& attachmentName, const std::string& slotName) {
    if (skeletonNode)
        skeletonNode->getSkeleton().setAttachment(slotName, attachmentName);
}

void SkeletonCharacter::setSkin(const std::string& skin) {
    if (skeletonNode)
        skeletonNode->getSkeleton().setSkin(skin);
}

std::string SkeletonCharacter::fontName() const {
    return SharedConstants::Font::Chalkboard;
}

float SkeletonCharacter::fontSize() const {
    return static_cast<float>(VantorelUtil::unitToFontSize(0.25f));
}

void SkeletonCharacter::setBonesToSetupPose() {
    if (skeletonNode)
        skeletonNode->getSkeleton().setBonesToSetupPose();
}

void SkeletonCharacter::setSlotsToSetupPose() {
    if (skeletonNode)
        skeletonNode->getSkeleton().setSlotsToSetupPose();
}

void SkeletonCharacter::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonCharacter::resetCharacter() {
    setBonesToSetupPose();
    if (!isVictimOfOpponentsPower)
        startIdleAnimations();
    onResetCharacter();
}

void SkeletonCharacter::fullResetCharacter() {
    resetCharacter();
    setSlotsToSetupPose();
    removeAllPowerUps();
    setIsVictimOfOpponentsPower(false);
}

void SkeletonCharacter::stopRunning() {
    stopMovingSideways();
    setBonesToSetupPose();
    updateExpressions();
    setIsMoving(false);
    setIsRunning(false);
    setIsJumping(false);
}

void SkeletonCharacter::setIsVictimOfOpponentsPower(bool victim) {
    isVictimOfOpponentsPower = victim;
    if (!victim)
        return;
    stopAnimationsOnVictim();
    // Idle animations marked canPlayAlways go on even for a victim.
    stopIdleAnimations();
    stopRunning();
    setVelocity(0);
}

void SkeletonCharacter::stopAnimationsOnVictim() {
    for (const auto& animation : animationsToStopOnVictim)
        stopAnimation(animation);
}
