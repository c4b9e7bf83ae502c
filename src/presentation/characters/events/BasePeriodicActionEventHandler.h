#pragma once

#include "presentation/characters/events/BaseEventHandler.h"

/// A power that acts once, after a random number of events of the types 2 and 3. Any other event starts it afresh.
class BasePeriodicActionEventHandler : public BaseEventHandler {
public:
    enum class Status { Idle, Counting, Done };

    void applyOnEventWithContext(const VantorelEvent& event, EventContext& context) override;
    Status getStatus() const { return status; }
    void setStatus(Status value) { status = value; }

protected:
    virtual void onPerformPeriodicActionWithContext(const VantorelEvent&, EventContext&) {}
    virtual bool isValidEvent(const VantorelEvent& event) const { return event.type == 2 || event.type == 3; }
    virtual bool shouldResetState(const VantorelEvent& event) const { return !isValidEvent(event); }
    /// It waits for as many events as the smaller of these two says.
    virtual int getWaitTimeoutLhs(const EventContext& context) const;
    virtual int getWaitTimeoutRhs(const EventContext& context) const;

private:
    void pereformPeriodTaskIfValid(const VantorelEvent& event, EventContext& context);

    int remainingEvents = 0;
    Status status = Status::Idle;
};
