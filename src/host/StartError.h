#pragma once

#include <stdexcept>

namespace host {

/// Why the game cannot start here. Its text is one line for the user.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace host
