/*
 * Checks the levels in the database against their map files and tutorials. SetUp loads each row
 * with its map into levels, and the tests then gather what the maps use and compare it with the
 * lists below. Most lists must match exactly, so adding a new connector, collectible or challenge
 * to a map means adding it here too. The list of tips is a minimum and allows others.
 */
#include "data/FacadeFactory.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/tilemap/TileMap.h"
#include "level/builders/MapFormat.h"
#include "puzzle/tips/TipsFormat.h"
#include "support/GameTest.h"

#include <algorithm>
#include <set>

using namespace engine;
using namespace testing;

namespace {

// Has to change along with the number of levels in the database.
constexpr int LevelCount = 40;

// A database row with the map it names. Both are needed, since the kind of level comes from the
// row and the objects from the map.
struct Level {
    RefPtr<LevelModel> row;
    RefPtr<TileMap> map;

    /// An absent group reads as an empty one.
    const ObjectGroup& group(const char* name) const {
        // Static because a reference to it is returned and must outlive the call.
        static const ObjectGroup absent;
        const ObjectGroup* found = map->findObjectGroup(name);
        return found ? *found : absent;
    }
    const Properties& settings() const { return group(MapFormat::SettingsGroup).properties; }
    const std::vector<MapObject>& connectors() const { return group(MapFormat::ConnectorsGroup).objects; }

    /// The kind of connector or question that the map offers after a win; empty for none.
    std::string challenge() const {
        // These levels offer nothing, whatever their connectors or final screen group say.
        if (settings().getBool("hideLockScreen") || row->isFireWaterLevel())
            return {};
        for (const MapObject& connector : connectors()) {
            std::string kind = connector.properties.getString("ctype");
            // The first connector that fits decides. A bridge level looks for a moving triangle
            // and pays no heed to questions; any other level takes the first connector that
            // carries a question, whatever its ctype.
            if (row->isBridgeLevel() ? kind == "MOVING_TRIANGLE" : connector.properties.has("question"))
                return kind;
        }
        // Reached when no connector fits, so the screen named by the map itself is used.
        return group(MapFormat::FinalGameScreenGroup).properties.getString("screenType");
    }
};

/// The levels that ship, taken as a whole. That each can be won is shown by its script in tests/plays/levels.
class LevelsTest : public support::GameTest {
protected:
    void SetUp() override {
        bootstrapDatabase();
        // Ids are tried from 1 until one is missing, so they must run without a gap: if id 20 were
        // absent, 19 levels would be loaded and the size check below would fail.
        for (int id = 1; const auto row = FacadeFactory::getSharedLevelFacadeInstance()->findLevel(id); ++id) {
            levels.push_back({row, TileMap::create("Game-Assets/image/vantorel/levels/" + row->getJsonFile())});
            ASSERT_TRUE(levels.back().map) << row->getJsonFile();
        }
        ASSERT_THAT(levels, SizeIs(LevelCount));
        // Comes after the loop, when all the maps have been loaded.
        ASSERT_THAT(assetProblems, IsEmpty());
    }

    // Takes a pointer to one of the row's own questions, such as &LevelModel::isBridgeLevel, and
    // counts the levels that answer yes.
    auto count(bool (LevelModel::*isOfKind)() const) const {
        return std::ranges::count_if(levels, [&](const Level& level) { return ((*level.row).*isOfKind)(); });
    }

    std::vector<Level> levels;
};

// The minimums add up to 32 of the 40 levels, which leaves 8 free to be of any kind.
TEST_F(LevelsTest, EveryKindOfLevelHasItsShare) {
    EXPECT_GE(count(&LevelModel::isBalancingLevel), 16);
    EXPECT_GE(count(&LevelModel::isBridgeLevel), 10);
    EXPECT_GE(count(&LevelModel::isFireWaterLevel), 6);
}

TEST_F(LevelsTest, EveryConnectorCollectibleAndChallengeAppears) {
    std::set<std::string> connectors;
    std::set<std::string> collectibles;
    std::set<std::string> challenges;
    for (const Level& level : levels) {
        for (const MapObject& connector : level.connectors())
            connectors.insert(connector.properties.getString("ctype"));
        for (const MapObject& collectible : level.group(MapFormat::PowerUpsGroup).objects)
            collectibles.insert(collectible.type);
        // A level without a challenge adds the empty string, which is why "" is among the values
        // expected below.
        challenges.insert(level.challenge());
    }
    EXPECT_THAT(connectors, UnorderedElementsAre("SIMPLE", "MOVING_TRIANGLE", "BEAM_BALANCE", "FIRE", "MULTIPLE_FIRE",
                                                 "HORIZONTAL_MOVING_FIRE", "HORIZONTAL_ADDITION_MOVING_FIRE"));
    EXPECT_THAT(collectibles, UnorderedElementsAre("slicePower", "joinPower", "balloonPower"));
    EXPECT_THAT(challenges,
                UnorderedElementsAre("", "MOVING_TRIANGLE", "BEAM_BALANCE", "ESTIMATION_MCQ", "ESTIMATION_NUMPAD"));
}

TEST_F(LevelsTest, EveryTutorialExistsAndEveryKindOfTipAppears) {
    std::set<std::string> tips;
    for (const Level& level : levels) {
        const std::string name = level.settings().getString("onboarding");
        // A level need not have a tutorial, but one that is named must exist.
        if (name.empty())
            continue;
        const auto text = FileUtils::instance().read("Game-Assets/json/gameSceneTips/" + name + ".json");
        ASSERT_TRUE(text) << name;
        const Json file = Json::parse(*text).value();
        // Only the steps listed under AfterStart are gathered.
        for (const Json& step : file[TipKey::AfterStart].getElements())
            tips.insert(step[TipKey::Type].asText());
    }
    EXPECT_THAT(
        tips,
        IsSupersetOf({"TapBlockFactory", "TapWaterFactory", "TapShootButton", "DragDropBlock", "DragDropWeight",
                      "SliceBlock", "DragTriangle", "CollectPowerUp", "HighlightPowerUpPanel", "PlayVoice",
                      "SetVisibilityOfPowerUpPanel", "SetVisibilityOfBlockFactory", "SetVisibilityOfUserInputObjects",
                      "EnableTouchesOnBlockFactory", "EnableTouchesOnWaterFactory", "EnableTouchesOnUserInputObjects",
                      "EnableTouchesOnSnappedUserInputObjects", "ChangeZOrderOfUserInputObjects"}));
}

} // namespace
