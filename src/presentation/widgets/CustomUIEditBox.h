/*
 * Adds a factory and a class name to the engine's edit box; the inherited constructors let
 * create() pass its arguments straight through.
 */
#pragma once

#include "engine/ui/EditBox.h"

#include <string>

/// The edit box of the parent's address.
class CustomUIEditBox : public engine::EditBox {
public:
    static engine::RefPtr<CustomUIEditBox> create(engine::Size size, engine::RefPtr<engine::Node> ninePatch) {
        return engine::makeNode<CustomUIEditBox>(size, std::move(ninePatch));
    }

    using EditBox::EditBox;

    std::string className() const { return "CustomUIEditBox"; }
};
