#pragma once

#include <exception>
#include <string>

namespace host {

/// What a parent is told when the game cannot go on: plain words, then the error's own, in short lines.
std::string explainFailure(const std::exception& error);

/// Shows that in a box of the desktop's, since whoever starts the game from a menu never sees standard error, and waits
/// until it is closed. Returns at once without a desktop. The game's own window must be gone.
void showFailure(const std::exception& error);

} // namespace host
