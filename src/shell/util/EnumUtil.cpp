#include "shell/util/EnumUtil.h"

#include <array>

std::string EnumUtil::toString(GameEndReason reason) {
    // In the order of the reasons' values.
    constexpr std::array Names{"Aborted", "Win", "TimeOver", "WaterExhausted", "PowerExhausted", "FailedLockScreen"};
    const auto index = static_cast<std::size_t>(reason);
    return index < Names.size() ? Names[index] : "Unknown";
}
