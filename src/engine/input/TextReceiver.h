#pragma once

#include "engine/input/Key.h"

#include <string_view>

namespace engine {

/// Whatever has the keyboard.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    virtual void onTextTyped(std::string_view utf8) = 0;
    virtual void onKeyPressed(Key key) = 0;
};

} // namespace engine
