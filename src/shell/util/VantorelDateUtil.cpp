/*
 * Splits seconds into clock digits by division and remainder: 3725 gives 0, 1, 0, 2, 0, 5.
 */
#include "shell/util/VantorelDateUtil.h"

std::array<std::string, 6> VantorelDateUtil::getHoursMinutesSecondsFromSeconds(int seconds) {
    const int h = seconds / 3600;
    const int m = seconds / 60 % 60;
    const int s = seconds % 60;
    using std::to_string;
    return {to_string(h / 10), to_string(h % 10), to_string(m / 10),
            to_string(m % 10), to_string(s / 10), to_string(s % 10)};
}
