#pragma once

#include "puzzle/tips/steps/ElementTip.h"

/// Moves the loose objects above or below the masks of later tips.
class ChangeZOrderOfTip : public ElementTip {
public:
    using ElementTip::ElementTip;

private:
    void change() override;

    int zOrder() const;
    static void changeZOrderOnUserInputObjects(int z, int tag);
};
