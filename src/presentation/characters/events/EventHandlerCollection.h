/*
 * Holds a character's event handlers and passes events to them in the order of adding. Filtering
 * gives a separate collection, so a caller can first narrow the handlers to an event and then
 * apply it; applying does not filter by itself.
 */
#pragma once

#include "presentation/characters/events/BaseEventHandler.h"

#include <vector>

/// A character's powers, in the order in which it got them.
class EventHandlerCollection {
public:
    void addObject(engine::RefPtr<BaseEventHandler> handler) { handlers.push_back(std::move(handler)); }
    std::size_t count() const { return handlers.size(); }

    /// Those that apply to the event.
    EventHandlerCollection filterAllByEvent(const VantorelEvent& event) const {
        // Copies the list but shares the handlers, so a handler that changes its own state does so
        // for both collections. The order is kept.
        EventHandlerCollection filtered = *this;
        std::erase_if(filtered.handlers, [&](const auto& handler) { return !handler->canApplyForEvent(event); });
        return filtered;
    }

    /// The first that is a T, or null.
    template <class T>
    T* filterUniqueByType() const {
        for (const auto& handler : handlers)
            if (auto* typed = dynamic_cast<T*>(handler.get()))
                return typed;
        return nullptr;
    }

    void applyOnEventWithContext(const VantorelEvent& event, EventContext& context) const {
        // A handler must not add to this same collection while the loop runs, since growing the
        // vector invalidates the iteration. A filtered copy is not affected by additions to its
        // source.
        for (const auto& handler : handlers)
            handler->applyOnEventWithContext(event, context);
    }

    void applyOnEventRaisedByOtherCharacterWithContext(const VantorelEvent& event, EventContext& context) const {
        for (const auto& handler : handlers)
            handler->applyOnEventRaisedByOtherCharacterWithContext(event, context);
    }

private:
    std::vector<engine::RefPtr<BaseEventHandler>> handlers;
};
