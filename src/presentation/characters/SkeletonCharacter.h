#pragma once

#include "presentation/characters/AnimationData.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterLayer.h"
#include "presentation/characters/events/EventHandlerCollection.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class SkeletonNode;
}

class BaseCandyCounter;

/// A size class of characters.
enum class IconSize { Medium = 0, Small = 1, Large = 2, Huge = 3 };

/// The base of the animated characters. Make one with its class's create(), load it with initCharacter(), and add
/// getRootNode() to a scene; from then on the scene keeps it alive.
///
/// Idle animation i loops on track i. Further animations take the next free track, on which queued reactions play
/// too. A character without idle animations has no free track and plays only on tracks that the caller names.
class SkeletonCharacter : public engine::RefCounted, public Character {
public:
    /// Runs once, straight after construction.
    virtual bool init();
    virtual bool initCharacter() { return initCharacter(0); }
    virtual bool initCharacter(int /*state*/) { return true; }
    virtual std::string className() const { return "SkeletonCharacter"; }
    /// The skeleton's name.
    const std::string& getName() const { return name; }

    /// Lets the character go, while its nodes stay in the scene and play on.
    void onReleaseReferences();
    /// Also stops and hides it. The root node stays in its parent.
    void onBeforeExit() override;

    // Nodes

    engine::Node* getRootNode() const override { return characterLayer.get(); }
    CharacterLayer* getCharacterLayer() const { return characterLayer.get(); }
    void setCharacterLayer(engine::RefPtr<CharacterLayer> layer) { characterLayer = std::move(layer); }
    /// Null until the character is loaded.
    engine::SkeletonNode* getSkeletonNode() const { return skeletonNode.get(); }
    void setSkeletonNode(engine::RefPtr<engine::SkeletonNode> node);
    engine::Node* getCharacterNode() const;
    void resetRootNode() { skeletonNode.reset(); }

    // Tracks

    void startAnimationOnTrackWithLoop(const std::string& animation, int track, bool loop);
    /// Answers the track of a loop that runs already; otherwise starts the animation and answers the next free track.
    int playAnimationLoop(const std::string& animation, bool loop);
    /// Stops the idle animations and plays this one on track 0.
    void stopOtherAnimationsAndStartLoop(const std::string& animation, bool loop);
    /// Only a loop can be stopped by name.
    void stopAnimation(const std::string& animation);
    /// Answers how many idle animations there are, or -1 for none.
    int setIdleAnimations(bool start);
    void startIdleAnimations() { setIdleAnimations(true); }
    void stopIdleAnimations() { setIdleAnimations(false); }

    // Reactions and events. Targets and data are kept until they are done with, or the root node is cleaned up.

    /// The reaction plays at the end of an idle cycle. Afterwards, or at once if there is no such reaction, the
    /// selector gets `data` through an action of `target`, which must be a node.
    void enqueueAnimationForEventWithLifeStatusWithTargetWithSelectorWithData(
        AnimationType type, LifeStatus lifeStatus, engine::RefPtr<engine::RefCounted> target = nullptr,
        AnimationSelector selector = nullptr, engine::RefPtr<engine::RefCounted> data = nullptr);
    /// Plays the surprise in place of the blink; from then on reactions start at once.
    void showSurprise();
    void addEventListener(AnimationEventCallbackData listener);
    void removeEventListenersForTarget(const engine::RefCounted* target);
    void dropCallbacks();

    // Encounters

    void addPower(const engine::RefPtr<BaseEventHandler>& handler);
    const EventHandlerCollection& getPowers() const { return powers; }
    void setPowers(EventHandlerCollection handlers) { powers = std::move(handlers); }
    /// Tells the opponent's powers, then this character's own.
    void performActionsOnEventWithContext(const VantorelEvent& event, EventContext& encounter);
    void performActionsOnEventRaisedByOtherCharacterWithContext(const VantorelEvent& event, EventContext& encounter);

    // Looks

    virtual void setState(int /*state*/) {}
    void updateExpressions();
    void setSlotAttachmentForSlot(const std::string& attachmentName, const std::string& slotName);
    void setSkin(const std::string& skin);
    /// For a label that the character carries.
    virtual std::string fontName() const;
    float fontSize() const;

    // Resets

    void setToSetupPose();
    /// Puts the bones back and, unless the character is a victim, starts the idle animations.
    void resetCharacter() override;
    void fullResetCharacter();
    void stopRunning();
    /// A victim stands still.
    void setIsVictimOfOpponentsPower(bool victim);
    bool getIsVictimOfOpponentsPower() const { return isVictimOfOpponentsPower; }

    // Health, for characters that have it

    virtual bool hasHealth() const { return true; }
    /// Full health, of so many shots. A negative number is ignored.
    void setShotsNeeded(int shots);
    void onShotHitWithImpact(int impact);
    /// Shows the loss and reacts to it; the shots count has been lowered already.
    void reduceHealthBy(int amount);
    BaseCandyCounter* getHealthIndicator() const { return healthIndicator.get(); }
    void setHealthIndicator(engine::RefPtr<BaseCandyCounter> indicator);

    // Size

    virtual IconSize computeIconSizeFromContext(Context forContext) const;
    /// The height in a window 768 points high.
    float get1XSizeByContext(Context forContext) const;
    float getSizeByContext(Context forContext) const;
    /// Scales the skeleton to the context's height.
    void adjustScaleFor(Context newContext) override;
    void animateAdjustScaleFor(Context newContext);
    /// Takes the other character's place in the scene.
    void replaceThisIconSizeContext(SkeletonCharacter& other, Context newContext);
    float getScaledWidth() const { return characterLayer->getScaledSize().width; }
    float getScaledHeight() const { return characterLayer->getScaledSize().height; }
    engine::Size getSzWin() const { return szWin; }
    void setSzWin(engine::Size size) { szWin = size; }
    engine::Rect getOriginalBoundingBox() const { return originalBoundingBox; }
    void setOriginalBoundingBox(engine::Rect box) { originalBoundingBox = box; }
    void updateBoundingBox();
    void resizeCharacterLayer();

    // Place

    engine::Vec2 getPosition() const override { return characterLayer->getPosition(); }
    void setPosition(engine::Vec2 position) override { setPositionInternal(adjustPosition(position)); }
    engine::Vec2 adjustPosition(engine::Vec2 position) const { return position - positionOffset; }
    engine::Vec2 reverseAdjustPosition(engine::Vec2 position) const { return position + positionOffset; }
    engine::Vec2 convertToCenterPointFromGroundLevel(engine::Vec2 groundPoint) const;
    engine::Vec2 getGroundPosition() const;
    engine::Vec2 getImpactPosition() const { return getGroundPosition(); }
    /// How far the feet sink into the ground.
    float getOffsetByContext() const;

    // Passed on to the root node

    void addToParentZ(engine::Node* parent, int z) { parent->addChild(characterLayer, z); }
    /// Stops and hides the root node, which stays in its parent.
    void removeFromParentAndCleanup();
    void setVisible(bool visible) override { characterLayer->setVisible(visible); }
    bool isVisible() const override { return characterLayer->isVisible(); }
    void setOpacity(float fraction);
    /// From 0 to 255.
    float getOpacity() const { return characterLayer->getOpacity(); }
    void runAction(const engine::RefPtr<engine::Action>& action) { characterLayer->runAction(action); }
    void stopAllActions() { characterLayer->stopAllActions(); }
    void enableTouchesWithCallbackTouchSelector(engine::RefCounted* target, CharacterLayer::TouchSelector selector);

    // Passed on to the skeleton node

    void runCharacterAction(const engine::RefPtr<engine::Action>& action);
    void setFlipX(bool flipped);
    /// Answers the old parent.
    engine::Node* changeParent(engine::Node* newParent);

protected:
    /// The prefix of the rigs that belong to this game alone.
    static constexpr auto GameRigsFolder = "Game-Assets/image/vantorel/";

    /// The skeleton file and the atlas file of the rig `name` in the folder `prefix`.
    static std::pair<std::string, std::string> lookupPathOf(const std::string& prefix, const std::string& name);

    /// The body of each subclass's create().
    template <class T, class... Arguments>
    static engine::RefPtr<T> make(Arguments&&... arguments) {
        auto character = engine::makeRef<T>(std::forward<Arguments>(arguments)...);
        return character->init() ? character : nullptr;
    }

    /// Call before loading.
    void addAnimationWithCanAlwaysPlayWithAnimationTypeWithLifeStatus(const std::string& animation, bool canPlayAlways,
                                                                      AnimationType type, LifeStatus lifeStatus);
    void addAnimationsToStopOnVictim(const std::string& animation) { animationsToStopOnVictim.push_back(animation); }
    /// Loads the skeleton that `name` names.
    virtual void onAfterInitShouldAddLightingEffects(bool addLight);
    void onAfterInit() { onAfterInitShouldAddLightingEffects(false); }

    /// The folder that holds the skeleton's folder.
    virtual std::string getPrefix() const { return {}; }
    virtual bool hasFeelings() const { return false; }
    virtual std::map<std::string, std::string> getSlotVsAttachmentsForCurrentState() const { return {}; }
    /// The skeleton lacks an animation that was asked for.
    virtual void setAlternateAnimationFor(const std::string& /*animation*/, int /*track*/, bool /*loop*/) {}
    virtual void onAnimationCompletedOnTrack(int track);
    virtual void onEventRaisedOnTrackEvent(int track, int eventType);
    virtual void onResetCharacter() {}

    std::string name;
    /// While false, the positions given to the character are those of its feet.
    bool usesCentrePosition = true;
    engine::Vec2 positionOffset;

private:
    static constexpr int NoTrack = -1;

    /// The skeleton file and the atlas file.
    std::pair<std::string, std::string> getLookupPath() const;
    void listenToSkeleton();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void addCharacterToLayer();
    void addHealthIndicator();
    void setPositionInternal(engine::Vec2 position);
    float computeScaleFor(Context newContext);
    bool playEnqueuedAnimation();
    void continueWithAnimationQueue();
    void stopAnimationsOnVictim();
    static void notifyOtherCharacterOnEventContext(const VantorelEvent& event, EventContext& encounter);

    engine::RefPtr<CharacterLayer> characterLayer;
    engine::RefPtr<engine::SkeletonNode> skeletonNode;
    engine::RefPtr<BaseCandyCounter> healthIndicator;
    engine::Size szWin;
    engine::Rect originalBoundingBox;

    EventHandlerCollection powers;
    AnimationDataCollection animationDataCollection;
    /// The track of each loop.
    std::map<std::string, int> runningLoops;
    std::deque<AnimationCallbackData> animationQueue;
    std::vector<AnimationEventCallbackData> eventListeners;
    std::vector<std::string> animationsToStopOnVictim;
    int nextTrack = NoTrack;
    bool isSurprised = false;
    bool isVictimOfOpponentsPower = false;
};
