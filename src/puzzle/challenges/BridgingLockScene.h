#pragma once

#include "puzzle/challenges/BaseLockScreen.h"

/// The friendly-numbers challenge.
class BridgingLockScene : public BaseLockScreen {
public:
    /// Null when the level gives no puzzle that can be solved.
    static engine::RefPtr<BridgingLockScene> create(GameBoard* board);
};
