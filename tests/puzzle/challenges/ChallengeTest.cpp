/*
 * Ends levels with a given reason and checks which challenge, if any, comes between the exit and
 * the result. The map helpers take a map and return it with one more feature, so a case is built
 * by nesting them, and finish() plays it up to the point where a challenge would be open. A puzzle
 * taken from the level's own connectors goes before the question written in the map, and without
 * either the result shows directly. The later tests work inside an open challenge, on its touches,
 * texts and movements.
 */
#include "engine/core/NotificationCenter.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "level/LevelEvents.h"
#include "puzzle/challenges/BeamBalanceLockScreen.h"
#include "puzzle/challenges/BridgingLockScene.h"
#include "puzzle/challenges/ChallengeStyle.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "puzzle/connectors/MovingTriangleConnector.h"
#include "shell/NodeTags.h"
#include "shell/localisation/LocaleText.h"
#include "support/Gestures.h"
#include "support/LevelTest.h"
#include "support/Nodes.h"

using namespace engine;
using namespace support;

namespace {

constexpr float Ground = LevelMap::GroundLevel;

LevelMap way() {
    return LevelMap(80).ground(0, 80);
}

// Adds a gap of the given number of cells, bridged by a triangle connector. A rise other than 0
// makes it slope, which rules it out as a puzzle.
LevelMap withTriangle(LevelMap map, float x, int units, float rise = 0) {
    return map.connector({x, Ground}, {x + float(units), Ground + rise},
                         {{"ctype", "MOVING_TRIANGLE"}, {"distance", std::to_string(units)}, {"left_distance", "3"}});
}

LevelMap withBeam(LevelMap::Properties properties) {
    // insert() leaves keys that are already present alone, so a caller's own left_weight wins over
    // this 5.
    properties.insert({{"ctype", "BEAM_BALANCE"}, {"left_weight", "5"}});
    return way().connector({14, Ground}, {26, Ground}, properties);
}

// The loads of 5 and 0 do not balance until the test weight of 5 is hung on the right.
LevelMap withQuestion(const std::string& answer = "5") {
    return withBeam({{"right_weight", "0"}, {"test_weight", "5"}, {"question", "How heavy?"}, {"answer", answer}});
}

LevelMap withScreen(LevelMap map, const std::string& type = "ESTIMATION_MCQ") {
    return map.set("finalGameScreen", "screenType", type);
}

class ChallengeTest : public LevelTest {
protected:
    /// Ends the level wherever Zupo is, and answers the challenge that opens, if any.
    BaseLockScreen* finish(const std::string& type, const LevelMap& map, GameEndReason reason = GameEndReason::Win) {
        openLevel(type, map);
        // The reason has to be in place before the exit is announced, because the choice of what
        // follows depends on it.
        board().setGameOverReason(reason);
        notifications().post(LevelNotification::PlayerReachedExit);
        runFrames(40);
        // The challenge is added beside the level, not inside it, so it is looked up in the
        // level's parent. The result is null if none has opened.
        return level().getParent()->getChildByName<BaseLockScreen>("challenge");
    }
};

} // namespace

TEST_F(ChallengeTest, WithoutASolvablePuzzleTheWinGoesStraightOn) {
    struct Case {
        const char* what;
        const char* type;
        LevelMap map;
    };
    // Each case lacks or spoils one thing a challenge needs. The last has both a puzzle and a
    // question, and the map's switch hides them both.
    const Case cases[] = {
        {"a sloping gap", Bridge, withTriangle(way(), 14, 14, 2)},
        {"a gap of ten", Bridge, withTriangle(way(), 14, 10)},
        {"no beam last", Balancing, withQuestion().gap(40, 5)},
        {"no question", Balancing, withBeam({{"right_weight", "0"}})},
        {"one chain", Balancing, withBeam({{"question", "How heavy?"}})},
        {"an answer that cannot be typed", Balancing, withQuestion("-2")},
        {"an unknown screen", Bridge, withScreen(way(), "RIDDLE")},
        {"hidden", Balancing, withScreen(withQuestion()).set("hideLockScreen", "true")},
    };
    for (const auto& [what, type, map] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(finish(type, map), nullptr);
        EXPECT_TRUE(isResultShowing());
        EXPECT_EQ(board().getGameOverReason(), GameEndReason::Win);
        leaveLevel();
    }
}

TEST_F(ChallengeTest, ALostLevelAsksNothing) {
    // This flat gap of 14 would open a puzzle after a win, so only the reason keeps it closed.
    EXPECT_EQ(finish(Bridge, withTriangle(way(), 14, 14), GameEndReason::PowerExhausted), nullptr);
    EXPECT_TRUE(isResultShowing());
}

TEST_F(ChallengeTest, TheMapsQuestionOpensOnlyWhenNoPuzzleDoes) {
    // One cell decides: a gap of 11 is wide enough for the puzzle, while a gap of 10 leaves the
    // turn to the map's question.
    const BaseLockScreen* screen = finish(Bridge, withScreen(withTriangle(way(), 14, 11)));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->className(), "BridgingLockScene");
    leaveLevel();

    screen = finish(Bridge, withScreen(withTriangle(way(), 14, 10)));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->className(), "BaseLockScreen");
}

TEST_F(ChallengeTest, TheLastLevelGapIsShown) {
    // The gaps are 12, 13 and a sloping 14. The last one cannot be used, so the 13 before it is
    // asked.
    const LevelMap map = withTriangle(withTriangle(withTriangle(way(), 14, 12), 30, 13), 50, 14, 2);
    const BaseLockScreen* screen = finish(Bridge, map);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getAnswer(), 13);
}

TEST_F(ChallengeTest, NoTouchReachesTheLevelBeneath) {
    ASSERT_TRUE(finish(Bridge, withScreen(way().block({28, 4}, 3))));
    UserInputObject& log = loose(3);
    // Touch is switched on for the log itself, so that only the challenge above can be what stops
    // the drag.
    log.enableTouch(true);
    const Vec2 place = onScreen(log);
    drag(place, place + Vec2(0, 200));
    EXPECT_EQ(onScreen(log), place);
}

TEST_F(ChallengeTest, AnotherLanguageAsksAfterTheSumWhateverItsTextHolds) {
    // The translation holds format markers on purpose: they must come out unchanged and not be
    // filled in.
    dataDirectory.write("fr.lproj/Localizable.json", R"({"What is": "font %s%d%n"})");
    FileUtils::instance().addSearchPath(dataDirectory.path());
    LocalizationSetLanguage("fr");

    auto* screen = dynamic_cast<BridgingLockScene*>(finish(Bridge, withTriangle(way(), 14, 14)));
    ASSERT_TRUE(screen);
    const MovingTriangleConnector& gap = *screen->getConnector();
    // The triangle is gripped one unit below the position it reports.
    const Vec2 grip = gap.getTrianglePosition() - Vec2(0, gap.getUnitLength());
    drag(grip, grip + Vec2(1.3f * gap.getUnitLength(), 0));

    const auto findQuestion = [&] { return screen->getChildByTag<Label>(ChallengeStyle::QuestionLabelTag); };
    ASSERT_TRUE(runUntil([&] { return findQuestion() != nullptr; }, 3));
    // The gap of 14 with a left distance of 3 gives 3 + 11. In this language the sum comes first
    // and the question after it.
    EXPECT_EQ(findQuestion()->getString(), " 3 + 11 font %s%d%n ?");
}

TEST_F(ChallengeTest, ALooseBalloonStaysBelowTheTitleWhereverItIsLetGo) {
    const BaseLockScreen* screen =
        finish(Balancing, withBeam({{"right_weight", "7"}, {"test_weight", "-2"}, {"question", "How heavy?"}}));
    ASSERT_TRUE(screen);
    const auto* balloon = screen->getChildByTag<UserInputObject>(UserInputObjectTag);
    const Rect title = findDescendant(*screen, "controls_layer_title")->getBoundingBox();

    runFrames(300);
    EXPECT_NEAR(balloon->getBoundingBox().maxY(), title.minY(), 5);
    // Let go above the title, the balloon has to come back down to the same line, its top at the
    // title's lower edge.
    drag(balloon->getPosition(), {200, title.maxY()});
    runFrames(300);
    EXPECT_NEAR(balloon->getBoundingBox().maxY(), title.minY(), 5);
}

TEST_F(ChallengeTest, AConnectedConnectorIsLiftedToThreeQuartersOfTheLevel) {
    auto* screen = dynamic_cast<BeamBalanceLockScreen*>(finish(Balancing, withQuestion()));
    ASSERT_TRUE(screen);
    // Calling the handler directly spares the test from solving the puzzle first.
    screen->onConnectorConnected(screen->getConnector());
    runFrames(65);
    // 576 is three quarters of 768, and 512 is the middle of 1024.
    EXPECT_NEAR(screen->getConnector()->getPosition().distance({512, 576}), 0, 0.1);
}
