// How a character takes part in an encounter.

#include "presentation/characters/SkeletonCharacter.h"

#include "shell/platform/CLSLOG.h"

void SkeletonCharacter::addPower(const engine::RefPtr<BaseEventHandler>& handler) {
    // The handler learns its character here; setPowers() does no such thing, so its caller has to
    // see to it.
    handler->setCharacter(this);
    powers.addObject(handler);
}

void SkeletonCharacter::performActionsOnEventWithContext(const VantorelEvent& event, EventContext& encounter) {
    // With propagation off, the opponent is not told either.
    if (!getIsEventPropogationEnabled()) {
        CLSLOG("Event propogation is stopped!");
        return;
    }
    notifyOtherCharacterOnEventContext(event, encounter);
    powers.filterAllByEvent(event).applyOnEventWithContext(event, encounter);
}

void SkeletonCharacter::notifyOtherCharacterOnEventContext(const VantorelEvent& event, EventContext& encounter) {
    // Without another character for this target, nobody is told. The other one applies its powers
    // without notifying back, so the two cannot call each other endlessly.
    if (SkeletonCharacter* other = encounter.getOtherCharacter(event.target.get()))
        other->performActionsOnEventRaisedByOtherCharacterWithContext(event, encounter);
}

void SkeletonCharacter::performActionsOnEventRaisedByOtherCharacterWithContext(const VantorelEvent& event,
                                                                               EventContext& encounter) {
    // The listener's own switch silences its powers alone; the character that raised the event
    // still applies its own.
    if (getIsEventPropogationEnabled())
        powers.filterAllByEvent(event).applyOnEventRaisedByOtherCharacterWithContext(event, encounter);
}
