#pragma once

constexpr int MostStars = 3;

/// What an attempt has earned.
struct Score {
    int stars = 0;
    int points = 0;
    /// Which praise it gets: 0 for none, up to MostStars for the highest.
    int praise = 0;

    bool operator==(const Score&) const = default;
};

/// The score of a win in `steps`, in a level that can be solved in `minimumSteps`.
Score scoreWin(int steps, int minimumSteps);
