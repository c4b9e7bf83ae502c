/*
 * Checks how a chain of tips is built from JSON, run step by step and released, together with the
 * steps that talk, change objects or show off a power-up. Building drops steps it cannot use and
 * links the rest; a started chain is then held by the running level, so the tests keep weak
 * pointers and read a null as released. A step waits for its start notification if it has one,
 * then for its delay, acts, and hands over to the next. The end of the last step raises the
 * `finished` count of the fixture, which an aborted chain must leave alone.
 */
#include "engine/audio/Audio.h"
#include "engine/io/FileUtils.h"
#include "presentation/panels/ControlsLayer.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/powerups/BasePowerUp.h"
#include "puzzle/powerups/PowerUpPanel.h"
#include "puzzle/tips/TipsTest.h"
#include "puzzle/tips/steps/PlayVoiceTip.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

using TipChainTest = TipsTest;

// Its effect can be read off the pipe, which makes it a probe for whether a step was carried out.
const std::string HidePipe = R"({"type": "SetVisibilityOfBlockFactory", "isVisible": false})";

Node& pipe() {
    return *controller().getRunningScene()->getChildByTag(BlockFactoryTag);
}

TEST_F(TipChainTest, TheChainClosesOverMalformedSteps) {
    openLevel(Bridge, bridge());
    // The entries break different demands: not an object, no type, a type that is not text or is
    // in the wrong case, numbers and flags of the wrong kind, and required keys that are absent.
    for (
        const char* bad : {
            "7",
            "null",
            "{}",
            R"({"type": 3})",
            R"({"type": "sliceBlock"})",
            R"({"type": "SliceBlock", "repeatAfter": "1"})",
            R"({"type": "SetVisibilityOfBlockFactory", "isVisible": "true"})",
            R"({"type": "ChangeZOrderOfUserInputObjects"})",
            R"({"type": "PlayVoice", "voice": ["a"]})",
            R"({"type": "PlayVoice", "voice": "a", "startNotification": {}})",
            R"({"type": "CollectPowerUp", "power_up_tag": 16})",
            R"({"type": "DragDropBlock", "dragNodeTag": 1, "dropNodeTag": 2})",
            R"({"type": "DragDropWeight", "dragNodeTag": 1, "dropNodeTag": 2, "stopNotification": "x", "isInverse": 1})",
        }) {
        SCOPED_TRACE(bad);
        // With no usable step left there is no chain at all.
        EXPECT_FALSE(build(bad));
        // A key of another kind of step may hold anything.
        const auto first = build(HidePipe + "," + bad + R"(, {"type": "SliceBlock", "repeatAfter": 1.5, "voice": []})");
        // The bad step stood between two good ones. The successor of the first must therefore be
        // the last, recognisable by its 1.5, with nothing after it.
        ASSERT_TRUE(first->getNextTip());
        EXPECT_EQ(first->getNextTip()->getRepeatAfter(), 1.5f);
        EXPECT_FALSE(first->getNextTip()->getNextTip());
    }
}

TEST_F(TipChainTest, ALevelPlaysOnWithoutAUsableFile) {
    const auto folder = std::filesystem::path(FileUtils::instance().getWritablePath()) / "extra";
    std::filesystem::create_directories(folder / "Game-Assets/json/gameSceneTips");
    FileUtils::instance().addSearchPath(folder.string());

    // The absent file has to come first, because from the second round on broken.json exists and
    // is merely overwritten.
    for (const char* text : {"absent", "", "{\"AfterStart\": [", "[]", "{}",
                             R"({"AfterStart": {"type": "SliceBlock"}})", R"({"AfterStart": []})"}) {
        SCOPED_TRACE(text);
        // Compared as a std::string, since comparing two char pointers would compare addresses.
        // The temporary stream closes at the end of its statement, so the text is on disk before
        // the level opens.
        if (text != std::string("absent"))
            std::ofstream(folder / "Game-Assets/json/gameSceneTips/broken.json") << text;
        openLevelAndWait(Bridge, bridge().set("onboarding", "broken"));
        EXPECT_FALSE(TipsBuilder::buildWithTips(&board()));
        leaveLevel();
    }
    // A file without usable steps must not count as a chain that has been completed.
    EXPECT_EQ(finished, 0);
}

TEST_F(TipChainTest, AVeryLongChainIsReleasedWithoutRecursion) {
    openLevel(Bridge, bridge());
    const Json step = Json::Object{{"type", "SliceBlock"}};
    // The returned pointer is a temporary, so all 100,000 steps are released at the end of this
    // statement. If each step released its successor from its own destructor, the calls would nest
    // as deeply as the chain is long and could exhaust the stack.
    EXPECT_TRUE(TipsBuilder::buildChain(&board(), Json::Object{{"AfterStart", Json::Array(100'000, step)}}));
}

TEST_F(TipChainTest, EachStepNeedsAPostingOfItsOwnAndActsAfterItsDelay) {
    openLevel(Bridge, bridge());
    const auto first = start(R"(
        {"type": "SetVisibilityOfBlockFactory", "isVisible": false, "startNotification": "go", "repeatAfter": 1},
        {"type": "SetVisibilityOfBlockFactory", "isVisible": true, "startNotification": "go"})");
    // Without its notification the first step does nothing, however long its delay has been over.
    runSeconds(2);
    post("go");
    runSeconds(0.9f);
    // Comes 0.9 seconds into the delay of 1, while the first step is still pending. It must not be
    // saved up for the second step, which therefore stays idle until the posting after the next
    // wait.
    post("go");
    EXPECT_TRUE(pipe().isVisible());
    runSeconds(0.2f);
    EXPECT_FALSE(pipe().isVisible());
    EXPECT_FALSE(first);

    runSeconds(2);
    EXPECT_EQ(finished, 0);
    post("go");
    // The second step has no delay, so a few frames are enough.
    runFrames();
    EXPECT_TRUE(pipe().isVisible());
    EXPECT_EQ(finished, 1);
}

TEST_F(TipChainTest, TheEndOfTheLevelDropsEveryStepEvenBeforeItsSetUp) {
    openLevel(Bridge, bridge());
    // The first step waits for a tap, so the second is never reached. Both are watched, because a
    // step that has not been set up must be released as well.
    const auto first = start(R"({"type": "TapBlockFactory"},)" + HidePipe);
    const WeakPtr<Tip> second = first->getNextTip();
    post(LevelNotification::PlayerReachedExit);
    runSeconds(1);

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(findHand());
    EXPECT_TRUE(pipe().isVisible());
    EXPECT_EQ(finished, 0);
}

TEST_F(TipChainTest, StepsOnObjectsSpareTheFrozenAndThePlaced) {
    openLevelAndWait(Balancing,
                     LevelMap()
                         .ground(0, 14)
                         .ground(24, 48)
                         .weight({27, 4}, 9)
                         .connector({14, LevelMap::GroundLevel}, {24, LevelMap::GroundLevel},
                                    {{"ctype", "BEAM_BALANCE"}, {"left_weight", "5#"}, {"right_weight", "2"}}));
    // The three steps differ in whom they reach. Touches are taken only from the 2 on the beam,
    // since 9 is loose and 5 carries the mark #. Order and visibility change only for the loose 9,
    // and 10.7 is cut down to 10.
    start(R"({"type": "EnableTouchesOnSnappedUserInputObjects", "isTouchEnabled": false},
             {"type": "ChangeZOrderOfUserInputObjects", "zOrder": 10.7},
             {"type": "SetVisibilityOfUserInputObjects", "isVisible": false})");
    runFrames(3);

    ASSERT_EQ(all<UserInputObject>().size(), 3u);
    for (const auto& weight : all<UserInputObject>()) {
        SCOPED_TRACE(weight->getValue());
        const bool isLoose = weight->getValue() == 9;
        EXPECT_EQ(weight->isTouchEnabled(), weight->getValue() != 2);
        EXPECT_EQ(weight->getZOrder() == 10, isLoose);
        EXPECT_EQ(weight->isVisible(), !isLoose);
    }
}

TEST_F(TipChainTest, VoiceLinesAreSplitAtCommasOnly) {
    openLevel(Bridge, bridge());
    // The text is pasted in as raw JSON, so the quotes belong to the argument and 12 without them
    // is a number.
    const auto lines = [](const std::string& voice) {
        return dynamic_cast<PlayVoiceTip&>(*build(R"({"type": "PlayVoice", "voice": )" + voice + "}")).getLines();
    };
    // Spaces and an empty piece in the middle are kept, but the empty piece after the last comma
    // is not. An empty text yields no lines, and a number is read as its digits.
    EXPECT_THAT(lines(R"("a, b,,c,")"), ElementsAre("a", " b", "", "c"));
    EXPECT_THAT(lines(R"("")"), ElementsAre());
    EXPECT_THAT(lines("12"), ElementsAre("12"));
}

TEST_F(TipChainTest, AVoiceStepLastsAsLongAsItsLines) {
    openLevel(Bridge, bridge());
    // The expected length is taken from the same two lines, so the test does not depend on how
    // long the recordings are.
    const float seconds = VoiceOverFactory::getSharedInstance()->getVoiceOver({"Look here_1", "7"})->getTotalDuration();
    ASSERT_GT(seconds, 0.5f);
    start(R"({"type": "PlayVoice", "voice": "Look here_1,7", "repeatAfter": 1})");
    runSeconds(1);
    EXPECT_EQ(timesSaid("Look here_1"), 0);
    // Lines of 4 seconds after a delay of 1 would end at 5; the checks would then fall at 4.9 and
    // 5.1.
    runSeconds(seconds - 0.1f);
    EXPECT_EQ(timesSaid("Look here_1"), 1);
    EXPECT_EQ(finished, 0);
    runSeconds(0.2f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TipChainTest, LeavingTheLevelCutsOffTheLineThatIsBeingSpoken) {
    // Has to be set before the device is opened, because SDL chooses its driver at that point. The
    // dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio& audio = Audio::instance();
    ASSERT_TRUE(audio.openDevice());
    int line = Audio::InvalidId;
    audio.setPlayListener([&line](const Audio::Request& sound) {
        if (sound.path.find("voiceOver/") != std::string::npos)
            line = sound.id;
    });
    openLevel(Bridge, bridge());
    start(R"({"type": "PlayVoice", "voice": "Move_this_log_to_make_numbers_friendly_1,7"})");
    ASSERT_TRUE(runUntil([&] { return line != Audio::InvalidId; }));
    // Held, so that it cannot end by itself.
    audio.pauseAll();
    // Keeps the id of the first line. If the second one, 7, were spoken after all, the listener
    // would overwrite `line` and the comparison after ten seconds would fail.
    const int spoken = line;
    EXPECT_TRUE(audio.isPaused(spoken));

    leaveLevel();
    EXPECT_EQ(audio.getVolume(spoken), 0);
    runSeconds(10);
    EXPECT_EQ(line, spoken);
    // The listener refers to a local variable and must be gone before the test returns.
    audio.setPlayListener(nullptr);
    audio.closeDevice();
}

TEST_F(TipChainTest, AShowcaseStaysInTheMiddleWhileThePlayerRunsOn) {
    openLevel(Bridge,
              LevelMap(96).set("joinPower", "0").ground(0, 96).powerUp({10, LevelMap::GroundLevel + 1}, "joinPower"));
    // The second step begins when the player touches the glue. The first one hides the panel and
    // neither is written to show it again, so its being visible at the end is the work of the
    // collecting step.
    start(R"({"type": "SetVisibilityOfPowerUpPanel", "isVisible": false},
             {"type": "CollectPowerUp", "startNotification": "player_powerup_collision", "power_up_tag": 17})");
    const auto& glue = first<BasePowerUp>();
    ASSERT_TRUE(runUntil([&] { return glue.getChildByTag(BasePowerUp::PowerUpShowcaseTag) != nullptr; }));
    runSeconds(3);
    EXPECT_TRUE(level().isPlayerMoving());
    // Measured on the screen while the level moves on underneath, so the glue has to be shifted
    // against the scrolling to stay at the centre.
    EXPECT_LT(onScreen(glue).distance({512, 384}), 1);

    ASSERT_TRUE(runUntil([&] { return finished == 1; }));
    EXPECT_EQ(timesSaid("Glue helps you join blocks_1"), 1);
    EXPECT_EQ(powerUps().getJoinPower(), 1);
    EXPECT_TRUE(level().getControlsLayer()->getPowerUpPanel()->isVisible());
}

TEST_F(TipChainTest, TheIconComesIntoViewAtDoubleSizeAndReturns) {
    openLevelAndWait(Bridge, bridge().set("slicePower", "1").set("joinPower", "1").set("balloonPower", "1"));
    const Node& panel = *scene().getChildByTag(ControlsLayerTag)->getChildByTag(PowerUpPanelTag);
    for (const int tag : {ScissorsIconTag, GlueIconTag, BalloonIconTag}) {
        SCOPED_TRACE(tag);
        const Node& part = *panel.getChildByTag(tag)->getChildren().back();
        // Remembers where the part was before the tip, to check that it comes back to the same
        // spot.
        const Vec2 home = part.convertToWorldSpace({});
        // The count runs on across the chains of one test, so it is cleared for each icon.
        finished = 0;
        start(R"({"type": "HighlightPowerUpPanel", "repeatAfter": 1, "power_up_tag": )" + std::to_string(tag) + "}");

        runSeconds(2.5f);
        EXPECT_EQ(part.getParent()->getScale(), 2);
        // The area reaches from 100 to 924 across and from 300 to 600 upwards, which leaves 100
        // free on either side.
        EXPECT_TRUE(Rect({100, 300}, {824, 300}).contains(part.convertToWorldSpace({})));
        // The checks at 3.9 and 4.1 seconds enclose an end 3 seconds after the delay of 1.
        runSeconds(1.4f);
        EXPECT_EQ(finished, 0);
        runSeconds(0.2f);
        EXPECT_EQ(finished, 1);
        EXPECT_LT(part.convertToWorldSpace({}).distance(home), 0.01f);
    }
}

} // namespace
