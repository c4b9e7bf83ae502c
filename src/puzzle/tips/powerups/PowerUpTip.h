#pragma once

#include "puzzle/tips/Tip.h"

/// Base of the tips that introduce a power-up, which they name by the tag of its icon in the panel.
class PowerUpTip : public Tip {
protected:
    struct Lines {
        const char* whatItDoes;
        const char* howManyAreLeft;
    };

    int getPowerUpTag() const;
    /// Those of the scissors for a tag that is unknown.
    Lines getLines() const;
};
