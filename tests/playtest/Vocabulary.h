#pragma once

#include "engine/core/RefPtr.h"
#include "playtest/Script.h"

#include <functional>
#include <map>

class StudentLevelModel;

namespace engine {
class Node;
}

namespace playtest {

class Driver;

/// The words of the script language; docs/play-scripts.md explains each.
struct Vocabulary {
    /// The first word of a line. It gets the words after it, whose number has been checked.
    struct Command {
        std::size_t leastWords;
        std::size_t mostWords;
        std::function<void(Driver&, Words)> run;
    };
    /// A term of a target, as in "block:7". The value is empty when the term has none.
    using Term = std::function<bool(engine::Node& node, const std::string& value)>;
    /// Something true of the game, as in "stars 3 is 2". It gets the words before "is".
    struct Fact {
        std::size_t words;
        std::function<std::string(Driver&, Words)> read;
    };

    std::map<std::string, Command> commands;
    std::map<std::string, Term> terms;
    std::map<std::string, Fact> facts;
};

inline std::string yesOrNo(bool answer) {
    return answer ? "yes" : "no";
}

/// With commas between them.
inline std::string joinOrNone(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ",") + text;
    return joined.empty() ? "none" : joined;
}

/// The stored record of the player who is logged in. Throws Failure when there is no such level.
engine::RefPtr<StudentLevelModel> progressIn(const std::string& levelNumber);

/// Time, gestures, expectations and the terms that fit any node.
void addBasicWords(Vocabulary& vocabulary);
/// The player, the settings and the stored progress.
void addGameWords(Vocabulary& vocabulary);

} // namespace playtest
