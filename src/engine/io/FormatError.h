#pragma once

#include <stdexcept>

namespace engine {

/// Thrown by the readers of asset files at the first thing that makes no sense. The loaders catch and report it.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace engine
