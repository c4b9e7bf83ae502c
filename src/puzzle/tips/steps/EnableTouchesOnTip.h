#pragma once

#include "puzzle/tips/steps/ElementTip.h"

/// Lets the child touch a factory or the draggable objects, or stops that. Frozen objects stay as they are.
class EnableTouchesOnTip : public ElementTip {
public:
    using ElementTip::ElementTip;

private:
    void change() override { enableTouchesOnNotification(); }
    void enableTouchesOnNotification();

    bool isTouchEnabled() const;
    static void enableTouchesOnUserInputObjects(bool enable, int tag);
};
