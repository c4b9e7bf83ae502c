/*
 * Draws numbers, texts and grid positions from the engine's generator. The excluding overloads
 * convert their arguments and end in the integer version of randomBetweenAndExcludingNumbers(),
 * which redraws until a value is allowed or its attempts run out; with nothing to exclude, the
 * optional integer one draws just once. Bounded draws pass through randomBetweenAnd(), so its
 * treatment of the bounds holds for them too.
 */
#include "shell/util/VantorelRandom.h"

#include "engine/core/Random.h"
#include "engine/io/TextParsing.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/VantorelConfiguration.h"

#include <algorithm>

namespace {

constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int UuidLength = 36;
constexpr int MaxDraws = 100;

} // namespace

VantorelRandom* VantorelRandom::getSharedInstance() {
    static VantorelRandom instance;
    return &instance;
}

std::uint32_t VantorelRandom::randomNumber() const {
    return engine::random::next();
}

int VantorelRandom::randomBetweenAnd(int a, int b) const {
    // Bounds are raised to 0 before they are ordered, so 5 and -3 become 0 to 5. The braces
    // matter: that overload of minmax answers copies, while the one with two arguments would
    // answer references to temporaries that are gone by the next line.
    const auto [low, high] = std::minmax({std::max(a, 0), std::max(b, 0)});
    return engine::random::integer(low, high);
}

int VantorelRandom::randomBetweenAndExcludingNumbers(int low, int high, const std::vector<int>& excluded) const {
    int candidate = randomBetweenAnd(low, high);
    // The draw above counts as the first, so at most 99 follow. Without the limit, a range whose
    // values are all excluded, such as 3 to 3 without 3, would loop for ever.
    for (int draws = 1; draws < MaxDraws && std::ranges::count(excluded, candidate) > 0; ++draws)
        candidate = randomBetweenAnd(low, high);
    return candidate;
}

int VantorelRandom::randomBetweenAndExcluding(int low, int high, std::optional<int> excluded) const {
    return excluded ? randomIntBetweenAndExcluding(low, high, *excluded) : randomBetweenAnd(low, high);
}

int VantorelRandom::randomBetweenAndExcluding(int low, int high, const std::string& excluded) const {
    return randomIntBetweenAndExcluding(low, high, engine::leadingNumber<int>(excluded));
}

int VantorelRandom::randomIntBetweenAndExcluding(int low, int high, int excluded) const {
    return randomBetweenAndExcludingNumbers(low, high, {excluded});
}

int VantorelRandom::randomBetweenAndExcludingNumbers(float low, float high, const std::vector<int>& excluded) const {
    return randomBetweenAndExcludingNumbers(static_cast<int>(low), static_cast<int>(high), excluded);
}

int VantorelRandom::randomBetweenAndExcluding(float low, float high, std::optional<float> excluded) const {
    // The excluded real is cut like the bounds, so 2.9 excludes 2.
    return randomBetweenAndExcludingNumbers(low, high,
                                            excluded ? std::vector{static_cast<int>(*excluded)} : std::vector<int>{});
}

std::string VantorelRandom::generatePassword(int length) const {
    std::string password;
    // The remainder keeps the index inside the alphabet. A length of 0 or less gives an empty
    // text.
    for (int count = 0; count < length; ++count)
        password += Alphabet[randomNumber() % Alphabet.size()];
    return password;
}

std::string VantorelRandom::generateUUID() const {
    return generatePassword(UuidLength);
}

std::array<int, 4> VantorelRandom::randomInitialPosition() const {
    const int size = VantorelConfiguration::getSharedInstance()->gridSize();
    const bool onSide = randomBetweenAnd(0, 1) == 1;
    const bool far = randomBetweenAnd(0, 1) == 1;
    const int along = randomBetweenAnd(0, size - 1);
    const int edge = far ? size - 1 : 0;
    const int outside = far ? size : -1;

    // For a grid of 8 with `onSide` and `far` set and `along` 3, this is 7, 3, 8, 3: the cell (7,
    // 3) and its neighbour (8, 3).
    const auto position = onSide ? std::array{edge, along, outside, along} : std::array{along, edge, along, outside};
    CLSLOG("X: %f, Y: %f", static_cast<double>(position[0]), static_cast<double>(position[1]));
    return position;
}
