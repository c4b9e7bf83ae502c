/*
 * Draws all its numbers from one shared Mersenne Twister, so a fixed seed repeats the draws that
 * follow it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::random {

namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

} // namespace

void seed(std::uint32_t value) {
    generator().seed(value);
}

std::uint32_t next() {
    return static_cast<std::uint32_t>(generator()());
}

int integer(int low, int high) {
    // An empty or one-value range draws nothing and leaves the generator's state alone.
    return low < high ? std::uniform_int_distribution(low, high)(generator()) : low;
}

float real(float low, float high) {
    return low + (high - low) * std::uniform_real_distribution<float>()(generator());
}

} // namespace engine::random
