#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The game's random numbers and texts.
class VantorelRandom {
public:
    static VantorelRandom* getSharedInstance();

    std::uint32_t randomNumber() const;

    /// From the smaller bound to the larger, both included. A negative bound counts as 0.
    int randomBetweenAnd(int a, int b) const;

    /// Gives up after a hundred draws, and may then answer an excluded value.
    int randomBetweenAndExcludingNumbers(int low, int high, const std::vector<int>& excluded) const;
    int randomBetweenAndExcluding(int low, int high, std::optional<int> excluded) const;
    /// The excluded value is written in decimal.
    int randomBetweenAndExcluding(int low, int high, const std::string& excluded) const;
    int randomIntBetweenAndExcluding(int low, int high, int excluded) const;

    // The same with reals, which are first cut towards zero.
    int randomBetweenAndExcludingNumbers(float low, float high, const std::vector<int>& excluded) const;
    int randomBetweenAndExcluding(float low, float high, std::optional<float> excluded) const;

    /// Letters and digits.
    std::string generatePassword(int length) const;
    /// 36 letters and digits, without hyphens.
    std::string generateUUID() const;

    /// A cell on the edge of the grid (x, y), then its neighbour outside the grid (x, y).
    std::array<int, 4> randomInitialPosition() const;
};
