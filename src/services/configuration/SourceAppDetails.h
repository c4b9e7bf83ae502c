#pragma once

#include <string>
#include <string_view>

namespace vantorel::configuration {

enum class SourceAppGameMode { STORY_MODE, PRACTICE_MODE, SPLIT_SCREEN_MODE, VS_COMPUTER_MODE, NEAR_BY_MODE, UNKNOWN };

std::string toString(SourceAppGameMode mode);
/// Any text but a mode's exact name gives `UNKNOWN`.
SourceAppGameMode toSourceAppGameMode(std::string_view text);

/// What a sibling app hands over when it opens this one.
struct SourceAppDetails {
    std::string url;
    /// The sibling's app code.
    std::string code;
    SourceAppGameMode gameMode = SourceAppGameMode::UNKNOWN;
    bool music = false;
    bool sound = false;
};

} // namespace vantorel::configuration
