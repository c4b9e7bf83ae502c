#include "services/configuration/SourceAppDetails.h"

#include <algorithm>
#include <array>

namespace vantorel::configuration {

namespace {

/// In the order of the enumeration, so that the place after the last is `UNKNOWN`.
constexpr std::array<std::string_view, 5> ModeNames{"STORY_MODE", "PRACTICE_MODE", "SPLIT_SCREEN_MODE",
                                                    "VS_COMPUTER_MODE", "NEAR_BY_MODE"};
static_assert(ModeNames.size() == static_cast<std::size_t>(SourceAppGameMode::UNKNOWN));

} // namespace

std::string toString(SourceAppGameMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return std::string(index < ModeNames.size() ? ModeNames[index] : "UNKNOWN");
}

SourceAppGameMode toSourceAppGameMode(std::string_view text) {
    return static_cast<SourceAppGameMode>(std::ranges::find(ModeNames, text) - ModeNames.begin());
}

} // namespace vantorel::configuration
