#pragma once

#include "puzzle/challenges/BaseLockScreen.h"

/// The beam-balance challenge, on a board of its own.
class BeamBalanceLockScreen : public BaseLockScreen {
public:
    /// Null when the level gives no puzzle that can be solved.
    static engine::RefPtr<BeamBalanceLockScreen> create(GameBoard* board);
};
