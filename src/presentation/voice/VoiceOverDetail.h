#pragma once

#include <string>

/// One spoken line.
struct VoiceOverDetail {
    std::string file;
    /// Seconds; 0 for a line that the durations table lacks.
    float duration = 0;
};
