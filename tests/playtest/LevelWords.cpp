/*
 * Adds the words that open a level, change its map, and name or read what is in it. To open one,
 * the player's progress record goes to LevelProgressController, and the scene that it builds is
 * pushed on the controller. The words look the level up anew through findLevel, so none of them
 * holds on to a level that was left. findLevel answers null when there is none, whereas
 * runningLevel and runningBoard throw a Failure that ends the line.
 */
#include "playtest/LevelWords.h"

#include "data/FacadeFactory.h"
#include "data/SQLDataStore.h"
#include "engine/core/Controller.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scene.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelProgressController.h"
#include "level/draggable/UserInputObject.h"
#include "level/kinds/BaseLevel.h"
#include "level/objects/Player.h"
#include "level/physics/PhysicsUtil.h"
#include "playtest/Driver.h"
#include "playtest/Leftovers.h"
#include "puzzle/connectors/Connector.h"
#include "puzzle/factories/PipeFactory.h"
#include "puzzle/powerups/BasePowerUp.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/settings/Session.h"
#include "support/Gestures.h"
#include "support/Sql.h"

#include <algorithm>
#include <array>

using namespace engine;
using std::to_string;
namespace fs = std::filesystem;

namespace playtest {

namespace {

constexpr auto MapFolder = "Game-Assets/image/vantorel/levels";
constexpr auto TipsFolder = "Game-Assets/json/gameSceneTips";
constexpr float WatchSeconds = 0.2f;
constexpr float BuildSeconds = 1;

void logInIfNobodyPlays() {
    // A level is opened from a player's progress, so somebody has to be logged in. The same
    // "learner" is found again if it exists already.
    if (Session::getSharedInstance()->getLoggedInStudentId() > 0)
        return;
    const auto grade = FacadeFactory::getSharedGradeFacadeInstance()->findByGradeCode(GradeModel::KindergartenCode);
    const auto student =
        FacadeFactory::getSharedStudentFacadeInstance()->findOrCreateStudentAndGrade("learner", grade->getEntityId());
    Session::getSharedInstance()->beginSessionFor(student.get());
}

/// Lays a file beside the game's own assets, in the data folder.
void lendAsset(const fs::path& file, const char* assetFolder) {
    auto& files = FileUtils::instance();
    const fs::path root = files.getWritablePath() + "fixtures";
    fs::create_directories(root / assetFolder);
    // Overwriting lets a script lend a changed file under a name used before.
    fs::copy_file(file, root / assetFolder / file.filename(), fs::copy_options::overwrite_existing);
    // First in the search path, a lent file wins over the game's own of the same name. The cache
    // is cleared so that a path found earlier is not used again.
    files.addSearchPath(root.string(), FileUtils::Priority::First);
    files.clearPathCache();
}

void replaceMap(Driver& driver, Words words) {
    fs::path file = driver.getFolder() / words[2];
    // The number is the level's entity id here, while progressIn takes it as a place in the
    // player's list.
    FacadeFactory::getSharedLevelFacadeInstance()->updateFieldsByEntityId(
        toInteger(words[0]), {{"type", words[1]}, {"jsonFile", file.filename().string()}});
    // A map that is not there is a case to play too.
    if (fs::exists(file))
        lendAsset(file, MapFolder);
    // replace_extension changes file itself, "cave.tmx" to "cave.json", so the map has to be lent
    // before this line.
    if (fs::exists(file.replace_extension(".json")))
        lendAsset(file, TipsFolder);
}

void openLevel(Driver& driver, Words words) {
    // The command table allows one to three words, but two would name a type without a map.
    if (words.size() == 2)
        throw Failure("expected level N, or level N TYPE MAP");
    if (words.size() == 3)
        replaceMap(driver, words);
    // This has to come before progressIn, which reads the progress of whoever is logged in.
    logInIfNobodyPlays();
    const auto scene = LevelProgressController::buildLevel(progressIn(words[0]).get());
    // Without a scene the line does nothing and does not fail; what was shown before stays.
    if (!scene)
        return;
    // Going back to the root first keeps levels from piling up when a script opens several.
    controller().popToRootScene();
    controller().pushScene(scene);
    support::runFrames();
    // Waits up to a second for the level's player to appear, and stops at once if the scene shown
    // holds no level.
    support::runUntil([] { return !findLevel() || findLevel()->getPlayer(); }, BuildSeconds);
}

const UserInputObject* asLoose(const Node& node, ObjectType type) {
    const auto* object = dynamic_cast<const UserInputObject*>(&node);
    // The tag tells loose objects from placed ones, which are of the same class. So "block" stops
    // matching a block once it has its place.
    return object && object->getTag() == UserInputObjectTag && object->getObjectType() == type ? object : nullptr;
}

bool isOrAny(int number, const std::string& value) {
    // "block" alone matches any block, "block:3" only one with the value 3.
    return value.empty() || number == toInteger(value);
}

Vocabulary::Term looseTerm(ObjectType type) {
    return [type](Node& node, const std::string& value) {
        const UserInputObject* object = asLoose(node, type);
        return object && isOrAny(object->getValue(), value);
    };
}

/// On screen or not.
Vocabulary::Fact looseValuesFact(ObjectType type) {
    return {0, [type](Driver&, Words) {
                std::vector<int> values;
                for (const auto& child : runningLevel().getChildren())
                    if (const UserInputObject* object = asLoose(*child, type))
                        values.push_back(object->getValue());
                // Sorted as numbers before they become text, so 2 comes before 10 and the answer
                // does not depend on the order of the children.
                std::ranges::sort(values);
                std::vector<std::string> texts;
                texts.reserve(values.size());
                for (const int value : values)
                    texts.push_back(to_string(value));
                return joinOrNone(texts);
            }};
}

Vocabulary::Fact powerUpFact(int (PowerUpManager::*getCount)() const) {
    // The manager is looked up when the fact is read; only the choice of getter is fixed here.
    return {0, [getCount](Driver&, Words) { return to_string((runningBoard().getPowerUpManager()->*getCount)()); }};
}

std::string zupoState(Driver&, Words) {
    constexpr std::array Names{"idle", "running", "stopped"};
    const Player* player = findLevel() ? findLevel()->getPlayer() : nullptr;
    // The names stand in the order of the enum's values. A state beyond them makes at() throw
    // std::out_of_range, which is no Failure and so ends the play.
    return player ? Names.at(static_cast<std::size_t>(player->getPlayerState())) : "absent";
}

std::string outcome(Driver&, Words) {
    constexpr std::array Names{"open", "won", "out-of-time", "out-of-water", "out-of-power-ups", "challenge-failed"};
    // Here too the order of the names has to match the enum.
    return Names.at(static_cast<std::size_t>(runningBoard().getGameOverReason()));
}

std::string countOpenGaps(Driver&, Words) {
    // Projects each connector to isConnected and counts those that answer false.
    return to_string(std::ranges::count(runningLevel().getChildrenOfType<Connector>(), false,
                                        [](const auto& connector) { return connector->isConnected(); }));
}

std::string storedAttempts(Driver&, Words words) {
    // Asks the database file itself. Each attempt gives its status, steps and stars with commas
    // between them, in the order of their ids.
    const std::string rows = support::sql::query(
        SQLDataStore::getDatabasePath(),
        "select status || ',' || stepsToSolveLevel || ',' || numberOfStars from StudentLevelAttempts "
        "where studentLevelId = " +
            to_string(progressIn(words[0])->getEntityId()) + " order by entityId");
    return rows.empty() ? "none" : rows;
}

void addTerms(std::map<std::string, Vocabulary::Term>& terms) {
    terms["block"] = looseTerm(ObjectType::Block);
    terms["weight"] = looseTerm(ObjectType::Weight);
    terms["water"] = looseTerm(ObjectType::Water);
    // Matches a placed object of whatever type, unlike the three terms above.
    terms["placed"] = [](Node& node, const std::string& value) {
        const auto* object = dynamic_cast<const UserInputObject*>(&node);
        return object && object->getTag() == SnappedUserInputObjectTag && isOrAny(object->getValue(), value);
    };
    terms["pipe"] = [](Node& node, const std::string& value) {
        const auto* pipe = dynamic_cast<const PipeFactory*>(&node);
        return pipe && isOrAny(pipe->getUnitValue(), value);
    };
    terms["zupo"] = [](Node& node, const std::string&) { return dynamic_cast<Player*>(&node) != nullptr; };
    terms["power-up"] = [](Node& node, const std::string&) { return dynamic_cast<BasePowerUp*>(&node) != nullptr; };
    terms["connector"] = [](Node& node, const std::string&) {
        // Matches only the next connector to be solved, so the term names one node even while
        // several gaps are open.
        return node.getTag() == ConnectorTag && &node == findNextConnector();
    };
}

void addFacts(std::map<std::string, Vocabulary::Fact>& facts) {
    // Answers "none" outside a level, where "steps" or "outcome" would fail; a script can use it
    // to check that a level was left.
    facts["level"] = {
        0, [](Driver&, Words) { return findLevel() ? to_string(runningBoard().getLevelEntityId()) : "none"; }};
    facts["zupo"] = {0, zupoState};
    facts["outcome"] = {0, outcome};
    facts["open-gaps"] = {0, countOpenGaps};
    facts["steps"] = {0, [](Driver&, Words) { return to_string(runningBoard().getStepsPerformed()); }};
    facts["scissors"] = powerUpFact(&PowerUpManager::getSlicePower);
    facts["glue"] = powerUpFact(&PowerUpManager::getJoinPower);
    facts["balloons"] = powerUpFact(&PowerUpManager::getBalloonPower);
    facts["blocks"] = looseValuesFact(ObjectType::Block);
    facts["weights"] = looseValuesFact(ObjectType::Weight);
    facts["attempts"] = {1, storedAttempts};

    // Shared by the scheduled watch and the fact, both of which outlive this call. Objects are
    // noted only while their level runs, hence the frequent look.
    const auto leftovers = std::make_shared<Leftovers>();
    controller().getOverlay().schedule("leftovers", WatchSeconds, [leftovers] { leftovers->watch(); });
    facts["leftovers"] = {0, [leftovers](Driver&, Words) { return leftovers->describe(); }};
}

} // namespace

BaseLevel* findLevel() {
    const Scene* scene = controller().getRunningScene();
    return scene ? scene->getChildByTag<BaseLevel>(GameBoardTag) : nullptr;
}

BaseLevel& runningLevel() {
    if (BaseLevel* level = findLevel())
        return *level;
    throw Failure("no level is being played");
}

GameBoard& runningBoard() {
    return *runningLevel().getGameBoard();
}

Connector* findNextConnector() {
    // findLevel is asked first because runningBoard would throw, and a term that calls this should
    // merely not match when there is no level.
    return findLevel() ? PhysicsUtil::findNextDisconnectedConnector(runningBoard().getLevelConfiguration()->getWorld())
                       : nullptr;
}

void addLevelWords(Vocabulary& vocabulary) {
    vocabulary.commands["level"] = {1, 3, openLevel};
    vocabulary.commands["map"] = {3, 3, replaceMap};
    addTerms(vocabulary.terms);
    addFacts(vocabulary.facts);
}

} // namespace playtest
