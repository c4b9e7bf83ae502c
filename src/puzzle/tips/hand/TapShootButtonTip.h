#pragma once

#include "puzzle/tips/hand/TapTip.h"

/// Taps the nozzle's launch button, until the child has.
class TapShootButtonTip : public TapTip {
public:
    TapShootButtonTip();

    void start() override;

private:
    void tappedOnShootButton() { stopAndExecuteNext(); }
};
