#pragma once

#include <string>
#include <vector>

namespace support {

/// "four, zero, two" gives 4, 0 and 2. Throws std::out_of_range at any other word.
std::vector<int> digitsSpelledIn(const std::string& words);

} // namespace support
