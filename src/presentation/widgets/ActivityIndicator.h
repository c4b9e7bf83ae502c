#pragma once

#include "engine/scene/SpriteBatchNode.h"

#include <vector>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

/// A busy spinner, in the middle of the window at first.
class ActivityIndicator : public engine::SpriteBatchNode {
public:
    static engine::RefPtr<ActivityIndicator> create();

    bool init() override;
    /// Moves the spinner; the node itself stays.
    void setPosition(engine::Vec2 newPosition) override;

    void startAnimating();
    void stopAnimating();
    /// Takes effect at the next stop or change of parent.
    void setHidesWhenStopped(bool hides) { hidesWhenStopped = hides; }
    bool getHidesWhenStopped() const { return hidesWhenStopped; }
    /// Hides the spinner if it is due to be hidden; never shows it.
    void updateVisibility();

private:
    void setParent(engine::Node* newParent) override;

    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    engine::RefPtr<engine::Sprite> spinner;
    bool hidesWhenStopped = true;
    bool animating = false;
};
