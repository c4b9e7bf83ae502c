#pragma once

#include "puzzle/tips/Tip.h"

class GameBoard;

class TipsBuilder {
public:
    /// The first tip of the level's chain, not yet started; null for a level without tips.
    static engine::RefPtr<Tip> buildWithTips(GameBoard* board);
};
