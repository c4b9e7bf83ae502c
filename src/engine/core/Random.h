#pragma once

#include <cstdint>

/// The one source of chance. It seeds itself from the system unless a test seeds it. Main thread only.
namespace engine::random {

void seed(std::uint32_t value);

/// Any 32-bit value.
std::uint32_t next();

/// From `low` to `high`, both included; `low` when the range is empty.
int integer(int low, int high);

/// From `low` up to `high`.
float real(float low, float high);

} // namespace engine::random
