#pragma once

#include "host/Options.h"

#include <iosfwd>
#include <variant>

namespace host {

enum class ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

inline constexpr const char* ProgramName = "pivot-puzzle";

/// The options to start with, or the code to exit with once the help, the version or one line of complaint is written.
std::variant<Options, ExitCode> parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                                 std::ostream& errors);

} // namespace host
