#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"
#include "services/configuration/AppConfiguration.h"
#include "services/configuration/global/StudentGlobalServiceHandler.h"

using namespace vantorel::configuration;

/// The game starts on the input as the student list that another app has shared, and can still add to that list.
void fuzz::tryInput(const std::string& input) {
    FuzzedGame& game = FuzzedGame::fresh();
    game.forgetEverything();
    StudentGlobalServiceHandler::storeStudents(input);
    game.launchAndLookAround();

    const Student added{.name = "Grace", .grade = "KG", .active = true};
    AppConfiguration::getInstance()->addNewStudent(added.name, added.grade, added.grade_id);
    if (std::ranges::count(AppConfiguration::getInstance()->getAllStudents(), added) != 1)
        std::abort();
}
