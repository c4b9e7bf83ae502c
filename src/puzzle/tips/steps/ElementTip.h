#pragma once

#include "puzzle/tips/Tip.h"
#include "puzzle/tips/steps/Element.h"

class UserInputObject;

/// Base of the tips that wait for their cue, change an element of the level and go on. The change outlasts the tip.
class ElementTip : public Tip {
public:
    explicit ElementTip(Element element) : element(element) {}

    void start() override;

protected:
    virtual void change() = 0;

    /// The level layer's draggable objects with that tag.
    static std::vector<UserInputObject*> findObjects(int tag);

    const Element element;
};
