#pragma once

#include "puzzle/tips/hand/TapTip.h"

/// Taps the pipe or the first water pump, until any factory has been tapped.
class TapFactoryTip : public TapTip {
public:
    explicit TapFactoryTip(int factoryTag) : TapTip(factoryTag) {}

private:
    void setUp() override;
    engine::Vec2 getFingertip(const engine::Node& factory) const override;
    void tappedOnBlockFactory() { stopAndExecuteNext(); }
};
