/*
 * Lets a character's powers raise follow-up events and run work later. The raising methods differ
 * only in the data and the target they choose; all end in one that copies the parent event, hands
 * the copy straight to the target and then schedules the parent's callback if the type matches.
 * Delayed work goes through the root node of a character, so without a character it is dropped.
 */
#include "presentation/characters/events/BaseEventHandler.h"

#include "engine/core/Controller.h"
#include "presentation/characters/SkeletonCharacter.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

BaseEventHandler::BaseEventHandler() : szWin(controller().getWindowSize()) {}

void BaseEventHandler::setCharacter(SkeletonCharacter* owner) {
    character = owner;
}

// A handler whose list is still empty applies to no event.
bool BaseEventHandler::canApplyForEvent(const VantorelEvent& event) const {
    return std::ranges::find(applicableEvents, event.type) != applicableEvents.end();
}

void BaseEventHandler::raiseEventWithParentEventWithContext(EventType type, const VantorelEvent& parent,
                                                            EventContext& context) {
    raiseEventOnCharacterEventContextDataCharacter(type, parent, context, parent.data, parent.target.get());
}

// The opponent is worked out from the parent's target at the time of the call, and may be null, in
// which case nothing is raised.
void BaseEventHandler::raiseEventOnOtherCharacterWithParentEventWithContextWithData(EventType type,
                                                                                    const VantorelEvent& parent,
                                                                                    EventContext& context,
                                                                                    RefPtr<RefCounted> data) {
    raiseEventOnCharacterEventContextDataCharacter(type, parent, context, std::move(data),
                                                   context.getOtherCharacter(parent.target.get()));
}

// The target acts on the event before the callback is scheduled. Say the parent asks to be told of
// type 7: raising 7 runs the target's actions and then queues the callback, while raising 4 only
// passes the request on to whatever is raised from that event.
void BaseEventHandler::raiseEventOnCharacterEventContextDataCharacter(EventType type, const VantorelEvent& parent,
                                                                      EventContext& context, RefPtr<RefCounted> data,
                                                                      SkeletonCharacter* target) {
    // The actions below may drop the last other reference to the target, which is still needed
    // afterwards to run the callback.
    const RefPtr<SkeletonCharacter> keptAlive = target;
    if (!target)
        return;
    // The copy carries the parent's callback along, so a follow-up of a follow-up can still
    // trigger it. Its target is the parent's and has to be replaced by the one chosen here.
    VantorelEvent event = BaseEvent::eventWithTypeAndDataAndCopyFromEvent(type, std::move(data), parent);
    event.target = target;
    target->performActionsOnEventWithContext(event, context);
    // The lambda owns a copy of the event and a reference to the context, because it runs after
    // this call has returned and its arguments are gone.
    if (event.callbackSelector && event.callbackOnEventType == type)
        performSelectorWithObjectAfterDelay(
            [event, context = RefPtr(&context)] { event.callbackSelector(event, *context); }, 0, target,
            event.callbackTarget.get());
}

void BaseEventHandler::performSelectorWithObjectAfterDelay(std::function<void()> selector, float delay,
                                                           const SkeletonCharacter* runner, RefCounted* target) {
    if (runner)
        VantorelUtil::performSelectorWithObjectAfterDelay(std::move(selector), delay, runner->getRootNode(), target);
}

void BaseEventHandler::performSelectorWithObjectAfterDelay(std::function<void(RefCounted*)> selector,
                                                           RefPtr<RefCounted> object, float delay,
                                                           const SkeletonCharacter* runner, RefCounted* target) {
    if (runner)
        VantorelUtil::performSelectorWithObjectAfterDelay(std::move(selector), std::move(object), delay,
                                                          runner->getRootNode(), target);
}
