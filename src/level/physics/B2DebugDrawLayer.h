#pragma once

#include "engine/scene/DrawNode.h"

#include <memory>

class GameBoard;

/// Shows the outlines of a board's bodies and joints. Add it to the level layer to see what the physics sees.
class B2DebugDrawLayer : public engine::DrawNode {
public:
    static engine::RefPtr<B2DebugDrawLayer> create(GameBoard* board);
    explicit B2DebugDrawLayer(GameBoard* board);
    ~B2DebugDrawLayer() override;

    void onEnter() override;
    void onExit() override;
    void update(float) override { onDraw(); }

private:
    class Pen;

    void onDraw();

    engine::RefPtr<GameBoard> gameBoard;
    std::unique_ptr<Pen> pen;
};
