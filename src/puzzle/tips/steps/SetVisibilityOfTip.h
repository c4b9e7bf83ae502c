#pragma once

#include "puzzle/tips/steps/ElementTip.h"

/// Shows or hides the power-up panel, the pipe or the loose objects. What is hidden can still be touched.
class SetVisibilityOfTip : public ElementTip {
public:
    using ElementTip::ElementTip;

private:
    void change() override { setVisibilityOnNotification(); }
    void setVisibilityOnNotification();

    bool isVisible() const;
    static void setVisibilityOfBlockFactory(bool visible);
    static void setVisibilityOfUserInputObjects(bool visible);
};
