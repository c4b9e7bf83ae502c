#pragma once

#include "shell/app/VantorelLayerBase.h"

class GameBoard;

/// The overlay that counts the stars, records the attempt and moves on.
class DefaultResultLayer : public VantorelLayerBase {
public:
    static void showResultLayer(engine::Node* parent, GameBoard* board);
};
