#pragma once

#include "engine/core/Geometry.h"
#include "presentation/characters/events/EventContext.h"
#include "presentation/characters/events/VantorelEvent.h"

#include <vector>

/// Reacts to the events that it applies to.
class EventHandler {
public:
    virtual bool canApplyForEvent(const VantorelEvent& event) const = 0;
    virtual void applyOnEventWithContext(const VantorelEvent& event, EventContext& context) = 0;
    virtual void applyOnEventRaisedByOtherCharacterWithContext(const VantorelEvent& event, EventContext& context) = 0;

protected:
    ~EventHandler() = default;
};

/// A power of a character: it applies to the listed types of event, and may raise further events.
class BaseEventHandler : public engine::RefCounted, public EventHandler {
public:
    BaseEventHandler();

    void setApplicableEvents(std::vector<EventType> types) { applicableEvents = std::move(types); }
    const std::vector<EventType>& getApplicableEvents() const { return applicableEvents; }
    void setCharacter(SkeletonCharacter* owner);
    SkeletonCharacter* getCharacter() const { return character.get(); }
    /// The window, as it was when the handler was made.
    engine::Size getSzWin() const { return szWin; }
    void setSzWin(engine::Size size) { szWin = size; }

    bool canApplyForEvent(const VantorelEvent& event) const override;
    void applyOnEventWithContext(const VantorelEvent&, EventContext&) override {}
    void applyOnEventRaisedByOtherCharacterWithContext(const VantorelEvent&, EventContext&) override {}

    /// Raises a follow-up with the parent's data on the parent's target.
    static void raiseEventWithParentEventWithContext(EventType type, const VantorelEvent& parent,
                                                     EventContext& context);
    static void raiseEventOnOtherCharacterWithParentEventWithContextWithData(EventType type,
                                                                             const VantorelEvent& parent,
                                                                             EventContext& context,
                                                                             engine::RefPtr<engine::RefCounted> data);
    /// Nothing happens without a character.
    static void raiseEventOnCharacterEventContextDataCharacter(EventType type, const VantorelEvent& parent,
                                                               EventContext& context,
                                                               engine::RefPtr<engine::RefCounted> data,
                                                               SkeletonCharacter* target);

protected:
    /// The delay is an action of the character's root node, which keeps `target` alive until then.
    static void performSelectorWithObjectAfterDelay(std::function<void()> selector, float delay,
                                                    const SkeletonCharacter* runner, engine::RefCounted* target);
    static void performSelectorWithObjectAfterDelay(std::function<void(engine::RefCounted*)> selector,
                                                    engine::RefPtr<engine::RefCounted> object, float delay,
                                                    const SkeletonCharacter* runner, engine::RefCounted* target);

private:
    std::vector<EventType> applicableEvents;
    engine::WeakPtr<SkeletonCharacter> character;
    engine::Size szWin;
};
