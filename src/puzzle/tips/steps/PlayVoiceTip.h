#pragma once

#include "puzzle/tips/Tip.h"

/// Speaks some lines, and goes on when they have been said.
class PlayVoiceTip : public Tip {
public:
    void start() override;

    /// The names of the lines, untrimmed.
    std::vector<std::string> getLines() const;

private:
    std::string getVoice() const;
    void startVoice();
};
