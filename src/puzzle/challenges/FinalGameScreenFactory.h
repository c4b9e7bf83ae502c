#pragma once

#include "puzzle/challenges/BaseLockScreen.h"

/// Makes the question screen that a map's "finalGameScreen" group describes.
class FinalGameScreenFactory {
public:
    /// Null when the map asks no question that can be answered.
    static engine::RefPtr<BaseLockScreen> getFinalGameScreen(GameBoard* board);
};
