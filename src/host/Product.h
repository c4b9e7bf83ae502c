#pragma once

namespace host {

inline constexpr const char* ProductName = "Pivot Puzzle";

/// Such as "1.0.0".
const char* productVersion();

} // namespace host
