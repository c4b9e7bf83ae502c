#pragma once

#include "engine/scene/Node.h"

class GameBoard;

/// An icon and a count for each power-up that the level offers.
class PowerUpPanel : public engine::Node {
public:
    static engine::RefPtr<PowerUpPanel> create(GameBoard* board);

    /// Moves the icons and their counts to that height.
    void updatePosition(engine::Vec2 position);
};
