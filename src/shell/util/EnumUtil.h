#pragma once

#include <string>

enum class GameEndReason;

class EnumUtil {
public:
    /// The name under which analytics knows the reason.
    static std::string toString(GameEndReason reason);
};
