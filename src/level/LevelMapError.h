#pragma once

#include <stdexcept>
#include <string>

/// A level that cannot be built. The message names the map file and the reason.
class LevelMapError : public std::runtime_error {
public:
    LevelMapError(const std::string& fileName, const std::string& reason);

    /// Logs the message and tells the player, in plain words, that the level does not open.
    void report() const;
};
