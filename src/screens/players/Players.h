#pragma once

#include <cstddef>
#include <string>

// What Home and the player popup both need to know about players.

/// A name of more than `bytes` bytes shows as its first `characters` characters and "...".
struct NameRoom {
    std::size_t bytes;
    std::size_t characters;
};

constexpr NameRoom NarrowNameRoom{11, 8};
constexpr NameRoom WideNameRoom{20, 17};

std::string cutName(const std::string& name, NameRoom room);

/// The id of the kindergarten grade; 0, after a log line, when the database lacks it.
int defaultGradeId();
