#pragma once

#include <string>

namespace fuzz {

/// Each target defines this. A finding is whatever ends the process: a sanitizer's report, an assertion, an exception
/// that gets out, or too much time or memory.
void tryInput(const std::string& input);

} // namespace fuzz
