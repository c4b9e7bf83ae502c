#pragma once

#include <string>
#include <vector>

namespace host {

struct Alert {
    struct Choice {
        std::string text;
        /// What the game is told when this is chosen.
        int report;
    };

    std::string id;
    std::string title;
    std::string message;
    /// At least one. The first is the one that goes ahead, the last the one that backs out.
    std::vector<Choice> choices;
};

} // namespace host
