/*
 * Adds the words for what surrounds the levels: the parental gate, the player, the settings and
 * the progress. Progress is fetched through the facade at each question, so no fact answers from a
 * list kept since an earlier line. The level words use progressIn as well, to open a level and to
 * find its attempts.
 */
#include "data/FacadeFactory.h"
#include "playtest/Driver.h"
#include "playtest/NodeTree.h"
#include "shell/settings/Session.h"
#include "shell/settings/VantorelConfiguration.h"
#include "support/Gestures.h"
#include "support/NumberWords.h"

#include <numeric>

namespace playtest {

namespace {

/// Enough for the gate to slide up, or to judge an answer.
constexpr float GateSeconds = 0.5f;

ModelList<StudentLevelModel> allProgress() {
    return FacadeFactory::getSharedStudentLevelFacadeInstance()->fetchAllForStudent(
        Session::getSharedInstance()->getLoggedInStudentId());
}

int totalStars() {
    const auto levels = allProgress();
    // Levels with 3, 2 and 0 stars add up to 5; a player without levels has 0.
    return std::accumulate(levels.begin(), levels.end(), 0,
                           [](int sum, const auto& level) { return sum + level->getMaxNumberOfStars(); });
}

/// Reads the gate's words as a grown-up would, and taps the keys.
void answerGate(Driver& driver, Words words) {
    if (words[0] != "right" && words[0] != "wrong")
        throw Failure("a gate is answered \"right\" or \"wrong\"");
    // The gate has to be in place before its words are read and its keys tapped.
    support::runSeconds(GateSeconds);
    auto digits = support::digitsSpelledIn(textOf(driver.target("name:ParentalGate>name:words").getNode()));
    // Changing the last digit alone keeps the length and is sure to be wrong: 4 becomes 5, and 9
    // becomes 0.
    if (words[0] == "wrong")
        digits.back() = (digits.back() + 1) % 10;
    for (const int digit : digits)
        support::tap(driver.target("name:ParentalGate>name:key_" + std::to_string(digit)).getPoint());
    // Gives the gate time to judge, so that the next line sees the outcome.
    support::runSeconds(GateSeconds);
}

} // namespace

engine::RefPtr<StudentLevelModel> progressIn(const std::string& levelNumber) {
    const auto levels = allProgress();
    // Scripts count levels from 1. A "0" gives -1, which turns into the largest std::size_t and is
    // refused by the check below, like a number that is too high.
    const std::size_t index = toInteger(levelNumber) - 1;
    if (index >= levels.size())
        throw Failure("the player has no level " + levelNumber);
    // The RefPtr keeps the record alive after the local list is gone.
    return levels[index];
}

void addGameWords(Vocabulary& vocabulary) {
    using std::to_string;
    vocabulary.commands["gate"] = {1, 1, answerGate};

    auto& facts = vocabulary.facts;
    facts["minimised"] = {0, [](Driver& driver, Words) { return yesOrNo(driver.getHost().isInBackground()); }};
    facts["player"] = {0, [](Driver&, Words) { return Session::getSharedInstance()->getLoggedInStudentLogin(); }};
    facts["grade"] = {0, [](Driver&, Words) { return Session::getSharedInstance()->getLoggedInStudentGradeCode(); }};
    facts["players"] = {0, [](Driver&, Words) {
                            return to_string(FacadeFactory::getSharedStudentFacadeInstance()->countAllStudents());
                        }};
    // Without a language set, the answer is an empty text.
    facts["language"] = {0, [](Driver&, Words) { return Session::getSharedInstance()->getLanguage().value_or(""); }};
    facts["enabled"] = {1,
                        [](Driver&, Words words) { return yesOrNo(VantorelConfiguration::isAudioEnabled(words[0])); }};
    // Here and in the facts below, a level that the player does not have fails the line through
    // progressIn.
    facts["status"] = {1, [](Driver&, Words words) { return progressIn(words[0])->getStatus(); }};
    facts["stars"] = {1, [](Driver&, Words words) { return to_string(progressIn(words[0])->getMaxNumberOfStars()); }};
    facts["fewest-steps"] = {
        1, [](Driver&, Words words) { return to_string(progressIn(words[0])->getMinStepsToSolveLevel()); }};
    facts["total-stars"] = {0, [](Driver&, Words) { return to_string(totalStars()); }};
}

} // namespace playtest
