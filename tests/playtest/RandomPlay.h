#pragma once

#include "playtest/Driver.h"

#include <random>

namespace playtest {

/// Plays as a child who taps everything at once: in rounds, each of which goes somewhere in the game, does whatever
/// chance says there, and must then find the way back to a Home that still answers.
///
/// Everything it does is a line of the script language, so the driver's echo of a failing run is a script.
class RandomPlay {
public:
    RandomPlay(Driver& driver, std::uint32_t seed) : driver(driver), chance(seed) {}

    /// False, after the driver has told why, at the first failure.
    bool play(int events);

private:
    std::vector<std::string> chooseOpening();
    std::vector<std::string> chooseEvent();
    std::string choosePoint();
    bool run(const std::vector<std::string>& lines);

    int below(std::size_t limit) { return static_cast<int>(chance() % limit); }
    template <class List>
    auto oneOf(const List& list) {
        return list[below(std::size(list))];
    }

    Driver& driver;
    /// Not the game's source of chance, so that the echoed script leaves the game with the same draws.
    std::mt19937 chance;
};

/// "home": leaves any screen by its own buttons and the back key, and checks that Home opens the picker.
void addHomeWord(Vocabulary& vocabulary);

} // namespace playtest
