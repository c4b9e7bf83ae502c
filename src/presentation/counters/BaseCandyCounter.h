#pragma once

#include "presentation/counters/CandyCounter.h"

/// A counter that can be shared. All it does with its nodes goes through the one that holds the others.
class BaseCandyCounter : public engine::RefCounted, public CandyCounter {
public:
    /// Takes the counter's nodes off the screen and drops them.
    virtual void onBeforeExit() = 0;

    void removeFromParent() override { onBeforeExit(); }
    void setVisible(bool visible) override;
    void runAction(const engine::RefPtr<engine::Action>& action) override;

protected:
    /// Null while the counter has no nodes.
    virtual engine::Node* getRootNode() const = 0;
};
