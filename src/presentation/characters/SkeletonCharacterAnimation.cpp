// A character's tracks, its queue of reactions and its animation events.

#include "presentation/characters/SkeletonCharacter.h"

#include "engine/skeleton/SkeletonNode.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

/// Through an action, so that the callback does not run inside the skeleton's update.
void callSoon(const AnimationSelector& selector, RefCounted* target, RefPtr<RefCounted> data, Node* runner) {
    // A missing selector means that nobody wants to be told, so no action is made.
    if (selector)
        VantorelUtil::performSelectorWithObjectAfterDelay(selector, std::move(data), 0, runner, target);
}

void tellTarget(const AnimationCallbackData& entry) {
    RefCounted* target = entry.callbackTarget.get();
    callSoon(entry.callbackSelector, target, entry.data, dynamic_cast<Node*>(target));
}

} // namespace

void SkeletonCharacter::addAnimationWithCanAlwaysPlayWithAnimationTypeWithLifeStatus(const std::string& animation,
                                                                                     bool canPlayAlways,
                                                                                     AnimationType type,
                                                                                     LifeStatus lifeStatus) {
    animationDataCollection.addObject({animation, canPlayAlways, type, lifeStatus});
}

void SkeletonCharacter::startAnimationOnTrackWithLoop(const std::string& animation, int track, bool loop) {
    if (!skeletonNode || track < 0)
        return;
    // The loop is recorded below under the name asked for, even if the skeleton lacks it and
    // setAlternateAnimationFor() steps in, so stopAnimation() finds the track by that same name.
    if (!skeletonNode->getSkeleton().setAnimation(track, animation, loop))
        setAlternateAnimationFor(animation, track, loop);
    if (loop)
        runningLoops[animation] = track;
}

// With two idle animations nextTrack is 2: the first call plays on track 2 and answers 3, and a
// repeated call for the same loop answers 2 without restarting it. An animation played once is not
// recorded, so a repeated call starts it again on a further track.
int SkeletonCharacter::playAnimationLoop(const std::string& animation, bool loop) {
    if (const auto running = runningLoops.find(animation); running != runningLoops.end())
        return running->second;
    if (nextTrack == NoTrack)
        return NoTrack;
    startAnimationOnTrackWithLoop(animation, nextTrack, loop);
    return ++nextTrack;
}

void SkeletonCharacter::stopOtherAnimationsAndStartLoop(const std::string& animation, bool loop) {
    stopIdleAnimations();
    startAnimationOnTrackWithLoop(animation, 0, loop);
}

void SkeletonCharacter::stopAnimation(const std::string& animation) {
    // extract() removes the record and hands back its track in one step; for an unknown name it is
    // empty and no track is cleared.
    const auto running = runningLoops.extract(animation);
    if (running && skeletonNode)
        skeletonNode->getSkeleton().clearTrack(running.mapped());
}

int SkeletonCharacter::setIdleAnimations(bool start) {
    const auto* idles = animationDataCollection.getAllFor(AnimationType::Idle);
    if (!idles)
        return NoTrack;
    int track = 0;
    for (const auto& idle : *idles) {
        // Stopping spares the animations marked canPlayAlways and starts them again instead. The
        // track advances either way, so each idle animation keeps its own: of A, B and C with only
        // B marked, stopping clears tracks 0 and 2, sets B on track 1 and still answers 3.
        if (start || idle.canPlayAlways)
            startAnimationOnTrackWithLoop(idle.name, track, true);
        else
            stopAnimation(idle.name);
        ++track;
    }
    return track;
}

void SkeletonCharacter::enqueueAnimationForEventWithLifeStatusWithTargetWithSelectorWithData(AnimationType type,
                                                                                             LifeStatus lifeStatus,
                                                                                             RefPtr<RefCounted> target,
                                                                                             AnimationSelector selector,
                                                                                             RefPtr<RefCounted> data) {
    const AnimationData* reaction = animationDataCollection.getByAndLifeStatus(type, lifeStatus);
    AnimationCallbackData entry{reaction ? *reaction : AnimationData{}, std::move(target), std::move(selector),
                                std::move(data)};
    if (!reaction) {
        tellTarget(entry);
        return;
    }
    animationQueue.push_back(std::move(entry));
    // Otherwise the entry waits until track 0 completes a cycle or the reaction before it ends.
    // With nextTrack at 0 no idle animation holds a track, so there is no cycle to wait for.
    if (nextTrack == 0 || isSurprised)
        playEnqueuedAnimation();
}

bool SkeletonCharacter::playEnqueuedAnimation() {
    if (animationQueue.empty())
        return false;
    stopIdleAnimations();
    // The entry stays at the front while it plays, because onAnimationCompletedOnTrack() needs its
    // callback and its life status at the end.
    startAnimationOnTrackWithLoop(animationQueue.front().animationData.name, nextTrack, false);
    return true;
}

void SkeletonCharacter::continueWithAnimationQueue() {
    if (!playEnqueuedAnimation())
        startIdleAnimations();
}

// Drives the queue. With two idle animations, the end of a cycle on track 0 starts the first
// reaction on track 2; the end of track 2 removes that entry, tells its target, and starts the
// next reaction or, if none is left, the idle animations. The free track is tested first, since
// with nextTrack at 0 both conditions would match.
void SkeletonCharacter::onAnimationCompletedOnTrack(int track) {
    if (animationQueue.empty())
        return;
    if (track == nextTrack) {
        // Moved out before the pop destroys the entry, so that its target and data live until the
        // callback has been scheduled.
        const AnimationCallbackData finished = std::move(animationQueue.front());
        animationQueue.pop_front();
        tellTarget(finished);
        // After a Finished reaction neither the queue nor the idle animations resume, so the
        // character stays as that reaction left it.
        if (finished.animationData.lifeStatus != LifeStatus::Finished)
            continueWithAnimationQueue();
    } else if (track == 0) {
        playEnqueuedAnimation();
    }
}

void SkeletonCharacter::showSurprise() {
    const AnimationData* surprise =
        animationDataCollection.getByAndLifeStatus(AnimationType::Surprise, LifeStatus::Any);
    const AnimationData* blink = animationDataCollection.getBlinkAnimation();
    if (!surprise || !blink || !runningLoops.contains(blink->name))
        return;
    stopIdleAnimations();
    startAnimationOnTrackWithLoop(surprise->name, runningLoops.at(blink->name), false);
    isSurprised = true;
}

void SkeletonCharacter::onEventRaisedOnTrackEvent(int, int eventType) {
    // The track plays no part in the match. The callbacks run as actions of the root node, so,
    // unlike the target of a queued reaction, a listener's target need not be a node.
    for (const auto& listener : eventListeners)
        if (listener.eventType == eventType)
            callSoon(listener.callbackSelector, listener.callbackTarget.get(), listener.callbackData, getRootNode());
}

void SkeletonCharacter::addEventListener(AnimationEventCallbackData listener) {
    eventListeners.push_back(std::move(listener));
}

void SkeletonCharacter::removeEventListenersForTarget(const RefCounted* target) {
    std::erase_if(eventListeners, [target](const auto& listener) { return listener.callbackTarget == target; });
}

// Waiting entries are discarded without telling their targets, and the references to targets and
// data go with them.
void SkeletonCharacter::dropCallbacks() {
    animationQueue.clear();
    eventListeners.clear();
}
