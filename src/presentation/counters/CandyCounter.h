#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"

#include <string>

namespace engine {
class Action;
class Node;
} // namespace engine

/// Shows a count on screen. It is not a node, but owns some; before it is initialised and after it was removed it
/// has none, and does nothing.
class CandyCounter {
public:
    virtual void initWithExistingCandiesCountTotalCandiesToCollectXYIconName(int existing, int total, float x, float y,
                                                                             const std::string& iconName) = 0;
    virtual void updateAndTotalCandiesToCollectAndTagAndIsVisibleWithDuration(int existing, int total, int tag,
                                                                              bool visible, float duration) = 0;
    void updateAndTotalCandiesToCollectAndTagAndIsVisible(int existing, int total, int tag, bool visible) {
        updateAndTotalCandiesToCollectAndTagAndIsVisibleWithDuration(existing, total, tag, visible, 1);
    }

    virtual void addToParentZ(engine::Node* parent, int z) = 0;
    virtual void removeFromParent() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setPosition(engine::Vec2 position) = 0;
    virtual float getWidth() const = 0;
    virtual engine::Node* getIcon() const = 0;
    virtual engine::Vec2 getIconPosition() const = 0;

    virtual void inflateDeflateFor(float duration) = 0;
    virtual void fadeToDuration(float fraction, float duration) = 0;
    virtual void runAction(const engine::RefPtr<engine::Action>& action) = 0;

protected:
    ~CandyCounter() = default;
};
