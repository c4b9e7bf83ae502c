#pragma once

#include <array>
#include <string>

class VantorelDateUtil {
public:
    /// The six digits of hh:mm:ss. From 100 hours on, the first entry holds more than one.
    static std::array<std::string, 6> getHoursMinutesSecondsFromSeconds(int seconds);
};
