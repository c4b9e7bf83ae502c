/*
 * Plays a map written by a test as a real level. prepareLevel stores the text as a file, points
 * the level's database row at it and fetches the student's record; openLevel builds and pushes the
 * scene from that record; openLevelAndWait goes on until the player stops. The other helpers look
 * up the running level afresh at each call and turn its positions into window points for gestures.
 * If a level or a loose object is not found, they throw, which ends the test there.
 */
#include "support/LevelTest.h"

#include "data/FacadeFactory.h"
#include "data/SQLDataStore.h"
#include "engine/io/FileUtils.h"
#include "level/LevelProgressController.h"
#include "screens/result/DefaultResultLayer.h"
#include "shell/NodeTags.h"
#include "shell/settings/Session.h"
#include "support/Sql.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

using namespace engine;

namespace support {
namespace {

bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

} // namespace

LevelTest::LevelTest(const host::Options& options) : GameTest(options) {
    loadSpriteSheets();
    // This opens the database that prepareLevel updates, and begins the session whose student id
    // it asks for.
    logInStudent();
}

RefPtr<StudentLevelModel> LevelTest::prepareLevel(const std::string& type, const std::string& mapText, int number) {
    // The stream is a temporary, so the file is closed and complete at the end of this statement.
    // The name is fixed: preparing a second level overwrites the first one's map.
    std::ofstream(FileUtils::instance().getWritablePath() + "testFile.tmx") << mapText;
    sql::execute(SQLDataStore::getDatabasePath(), "update Levels set jsonFile = 'testFile.tmx', type = '" + type +
                                                      "' where entityId = " + std::to_string(number));
    const int student = Session::getSharedInstance()->getLoggedInStudentId();
    // Levels count from 1 and the list from 0, so level 1 is at index 0. This relies on the list
    // having the records in the order of the levels' ids; a number beyond its end throws.
    return FacadeFactory::getSharedStudentLevelFacadeInstance()->fetchAllForStudent(student).at(number - 1);
}

void LevelTest::openLevel(const std::string& type, const LevelMap& map, int number) {
    pushScene(LevelProgressController::buildLevel(prepareLevel(type, map.text(), number).get()));
    // pushScene has run one frame, but building may take more. The controls layer is the sign that
    // it is done, and it has one second of game time to appear.
    if (!runUntil([] { return level().getControlsLayer() != nullptr; }, 1))
        throw std::runtime_error("the level was not built");
}

void LevelTest::openLevelAndWait(const std::string& type, const LevelMap& map, int number) {
    openLevel(type, map, number);
    // By then the name has faded, and new blocks can be cut.
    runSeconds(1.2f);
    // The map needs something that stops the player, such as a connector, within runUntil's 30
    // seconds.
    if (!runUntil([] { return player().getPlayerState() == PlayerState::Stopped; }))
        throw std::runtime_error("the player did not stop");
}

void LevelTest::leaveLevel() {
    controller().popScene();
    runFrames(2);
}

BaseLevel& LevelTest::level() {
    auto* found = scene().getChildByTag<BaseLevel>(GameBoardTag);
    if (!found)
        throw std::runtime_error("no level is running");
    return *found;
}

bool LevelTest::isResultShowing() {
    return !scene().getChildrenOfType<DefaultResultLayer>().empty();
}

UserInputObject& LevelTest::loose(int value) {
    // The tag tells a loose object from others of its class. If several have the value, the first
    // among the level's children is taken. The level owns the object, so the reference is good
    // only until it is removed.
    for (const auto& object : all<UserInputObject>())
        if (object->getTag() == UserInputObjectTag && object->getValue() == value)
            return *object;
    throw std::runtime_error("no loose object has the value " + std::to_string(value));
}

std::vector<int> LevelTest::looseValues() {
    std::vector<int> values;
    for (const auto& object : all<UserInputObject>())
        if (object->getTag() == UserInputObjectTag)
            values.push_back(object->getValue());
    // Sorting frees tests from the order of the children. Equal values all stay: 5, 2, 5 gives 2,
    // 5, 5.
    std::ranges::sort(values);
    return values;
}

Vec2 LevelTest::onScreen(const Node& node) {
    // A node's position is in its parent's space, so the parent converts it; the node must have
    // one.
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

Vec2 LevelTest::onScreen(Vec2 cells) {
    // Cells are square, so the width serves both axes: at 32 points a cell, (6, 16) is (192, 512)
    // in the level, which is then converted to where the level now lies in the window.
    return level().convertToWorldSpace(cells * configuration().getCellInPoints().width);
}

void LevelTest::dragOnto(const Node& object, const Node& target) {
    // Both points are worked out before the finger goes down, so it does not follow a target that
    // moves meanwhile.
    drag(onScreen(object), onScreen(target));
}

bool LevelTest::hasLogged(const std::string& part) const {
    return anyContains(logLines, part);
}

bool LevelTest::hasPlayed(const std::string& part) const {
    return anyContains(playedSounds, part);
}

} // namespace support
