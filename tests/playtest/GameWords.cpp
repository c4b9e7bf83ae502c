#include "data/FacadeFactory.h"
#include "playtest/Driver.h"
#include "shell/settings/Session.h"
#include "shell/settings/VantorelConfiguration.h"

#include <numeric>

namespace playtest {

namespace {

ModelList<StudentLevelModel> allProgress() {
    return FacadeFactory::getSharedStudentLevelFacadeInstance()->fetchAllForStudent(
        Session::getSharedInstance()->getLoggedInStudentId());
}

int totalStars() {
    const auto levels = allProgress();
    return std::accumulate(levels.begin(), levels.end(), 0,
                           [](int sum, const auto& level) { return sum + level->getMaxNumberOfStars(); });
}

} // namespace

engine::RefPtr<StudentLevelModel> progressIn(const std::string& levelNumber) {
    const auto levels = allProgress();
    const std::size_t index = toInteger(levelNumber) - 1;
    if (index >= levels.size())
        throw Failure("the player has no level " + levelNumber);
    return levels[index];
}

void addGameWords(Vocabulary& vocabulary) {
    using std::to_string;
    auto& facts = vocabulary.facts;
    facts["player"] = {0, [](Driver&, Words) { return Session::getSharedInstance()->getLoggedInStudentLogin(); }};
    facts["grade"] = {0, [](Driver&, Words) { return Session::getSharedInstance()->getLoggedInStudentGradeCode(); }};
    facts["players"] = {0, [](Driver&, Words) {
                            return to_string(FacadeFactory::getSharedStudentFacadeInstance()->countAllStudents());
                        }};
    facts["language"] = {0, [](Driver&, Words) { return Session::getSharedInstance()->getLanguage().value_or(""); }};
    facts["enabled"] = {1,
                        [](Driver&, Words words) { return yesOrNo(VantorelConfiguration::isAudioEnabled(words[0])); }};
    facts["status"] = {1, [](Driver&, Words words) { return progressIn(words[0])->getStatus(); }};
    facts["stars"] = {1, [](Driver&, Words words) { return to_string(progressIn(words[0])->getMaxNumberOfStars()); }};
    facts["fewest-steps"] = {
        1, [](Driver&, Words words) { return to_string(progressIn(words[0])->getMinStepsToSolveLevel()); }};
    facts["total-stars"] = {0, [](Driver&, Words) { return to_string(totalStars()); }};
}

} // namespace playtest
