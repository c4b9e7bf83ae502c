/*
 * Tests the balance beam as a physical object and as a sum: loads hang on two chains, and equal
 * torque must bring the beam level, lock it and win the level. The fixture builds a map with one
 * beam, hangs weights through the same snapping call for either side and measures how calmly the
 * chains behave. Most tests open a level, load the beam, run the physics until a condition holds
 * or a time limit passes, and leave the level again. The rest check what the beam writes, speaks
 * and drops, and how its parts move together.
 */
#include "puzzle/connectors/BeamBalanceConnector.h"

#include "engine/scene/Label.h"
#include "level/draggable/Weight.h"
#include "level/objects/Chain.h"
#include "level/objects/ChainLink.h"
#include "level/physics/PhysicsUnits.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/factories/WeightFactory.h"
#include "shell/NodeTags.h"
#include "shell/localisation/LocaleText.h"
#include "support/Gestures.h"
#include "support/LevelTest.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace engine;
using namespace support;

namespace {

using Values = std::vector<int>;

enum Side { Left, Right };

class BeamBalanceConnectorTest : public LevelTest {
protected:
    /// A beam of twelve cells, right in front of the player.
    static LevelMap beamMap(LevelMap::Properties properties = {}) {
        // Zero loads are only a default: insert() keeps whatever the caller has already given.
        properties.insert({{"ctype", "BEAM_BALANCE"}, {"left_weight", "0"}, {"right_weight", "0"}});
        return LevelMap(36)
            .set("hideLockScreen", "true")
            .ground(0, 12)
            .connector({12, LevelMap::GroundLevel}, {24, LevelMap::GroundLevel}, properties)
            .ground(24, 36);
    }

    void openBeam(const LevelMap::Properties& properties = {}) { openLevelAndWait(Balancing, beamMap(properties)); }

    // Looked up anew on each call, because many tests open one level after another and an old
    // reference would not survive leaveLevel().
    static BeamBalanceConnector& beam() { return first<BeamBalanceConnector>(); }
    static Chain& chain(Side side) { return *beam().getChains().at(side); }
    // The beam locks by fixing the rotation of its body, so this flag tells a true lock from a
    // beam that is level only in passing.
    static bool isLocked() { return beam().getPhysicsBody()->IsFixedRotation(); }

    static Weight& addWeight(int value, Vec2 position) {
        const auto weight = WeightFactory::createWeight(&board(), value, false);
        weight->activatePhysics();
        weight->setTransformWithPhysics(position, 0);
        // The level holds the weight from here on, which keeps the returned reference valid after
        // the local pointer is gone.
        level().addChild(weight);
        return *weight;
    }

    /// With a breath before each, as a quick child would.
    static void hang(Side side, const Values& values) {
        for (const int value : values) {
            runSeconds(0.5f);
            // The snapping call names only the beam, so the position at the end of a chain is what
            // decides the side.
            addWeight(value, chain(side).getLinks().back()->getPosition()).snapToConnector(&beam());
        }
    }

    /// In points.
    static float getWidestHinge() {
        float widest = 0;
        // Both anchors of a revolute joint should be the same point, so the distance between them
        // shows how far a hinge is being pulled apart. The loop covers the whole physics world,
        // not just one chain.
        for (const b2Joint* joint = configuration().getWorld().GetJointList(); joint; joint = joint->GetNext())
            if (joint->GetType() == e_revoluteJoint)
                widest = std::max(widest, toPoints(joint->GetAnchorA() - joint->GetAnchorB()).length());
        return widest;
    }

    /// Watches a chain that should only be swinging. A jitter is a link that changes its speed from frame to frame.
    static void expectCalm(Side side) {
        const ChainLink& link = *chain(side).getLinks()[1];
        std::vector<Vec2> path;
        float widestHinge = 0;
        for (int frame = 0; frame < 30; ++frame) {
            runFrames();
            path.push_back(link.getPosition());
            widestHinge = std::max(widestHinge, getWidestHinge());
        }
        float jitter = 0;
        // This second difference is the change of speed between frames. Steady movement through
        // 10, 12, 14 gives 0, while a jump back through 10, 12, 10 gives 4.
        for (std::size_t i = 2; i < path.size(); ++i)
            jitter = std::max(jitter, (path[i] - path[i - 1] * 2 + path[i - 2]).length());
        EXPECT_LT(jitter, 1);
        EXPECT_LT(widestHinge, 2);
    }

    /// What the beam says when these two loads balance.
    std::string listenTo(const std::string& left, const std::string& right) {
        logLines.clear();
        openLevel(Balancing, beamMap({{"left_weight", left}, {"right_weight", right}}));
        // Speech starts once the beam is connected, so the log is read only after that.
        EXPECT_TRUE(runUntil([] { return beam().isConnected(); }, 3));
        std::string spoken;
        for (const std::string& line : logLines)
            if (line.starts_with("Value: "))
                spoken += line.substr(7, line.find('\n') - 7) + ",";
        // Stopping the speech keeps it from running on into the next attempt.
        VoiceOverFactory::getSharedInstance()->stopVoiceOver(false);
        leaveLevel();
        return spoken;
    }
};

/// One, two or three weights that add up to the sum.
Values splitUp(int sum, int pieces) {
    Values values;
    // No more pieces than the sum has units, so no weight is ever 0. For 50 in three pieces this
    // takes 50 / 4 = 12, then 38 / 3 = 12, and leaves 26; for 2 in three pieces it gives 1 and 1.
    for (int left = std::min(pieces, sum); left > 1; --left) {
        values.push_back(std::max(1, sum / (left + 1)));
        sum -= values.back();
    }
    values.push_back(sum);
    return values;
}

class EqualSumsTest : public BeamBalanceConnectorTest,
                      public testing::WithParamInterface<std::tuple<Side, int, int>> {};

} // namespace

// The first side is loaded alone until the beam lies at full tilt, which is the hardest start for
// the second side. Each sum from 1 to 50 gets a level of its own.
TEST_P(EqualSumsTest, ComeLevelAndLockFromFullTilt) {
    const auto [firstSide, firstPieces, secondPieces] = GetParam();
    for (int sum = 1; sum <= 50; ++sum) {
        SCOPED_TRACE(sum);
        openLevel(Balancing, beamMap());
        Values second = splitUp(sum, secondPieces);
        // splitUp() puts the largest piece last, so turning the list round hangs the heaviest
        // weight of this side first.
        std::ranges::reverse(second);

        hang(firstSide, splitUp(sum, firstPieces));
        // The swing from the first load must have died down before the chain is judged for jitter.
        runSeconds(3);
        expectCalm(firstSide);
        hang(firstSide == Left ? Right : Left, second);

        ASSERT_TRUE(runUntil(isLocked, 3));
        EXPECT_LT(std::abs(beam().getRotation()), 1);
        EXPECT_TRUE(runUntil([] { return board().getGameOverReason() == GameEndReason::Win; }, 8));
        leaveLevel();
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, EqualSumsTest,
                         testing::Values(std::tuple(Left, 1, 1), std::tuple(Right, 1, 3), std::tuple(Left, 3, 2)));

TEST_F(BeamBalanceConnectorTest, EqualLoadsComeLevelWhereverTheLastWeightCatchesTheSwing) {
    for (const int value : {1, 9, 30, -4}) {
        // The second weight arrives at twenty different moments of the swing, from 0 to 38 frames.
        // The value -4 pulls upwards, so the beam tilts the other way.
        for (int frames = 0; frames < 40; frames += 2) {
            SCOPED_TRACE(testing::Message() << value << " after " << frames << " frames");
            openBeam();
            hang(Right, {value});
            runFrames(frames);
            addWeight(value, chain(Left).getLinks().back()->getPosition()).snapToConnector(&beam());

            EXPECT_TRUE(runUntil(isLocked, 4));
            EXPECT_TRUE(runUntil([] { return board().getGameOverReason() == GameEndReason::Win; }, 8));
            leaveLevel();
        }
    }
}

TEST_F(BeamBalanceConnectorTest, UnequalAndEmptyLoadsNeverPass) {
    // Equality alone is not enough: empty chains, and 4 - 4 against 2 - 2, both come to zero on
    // each side and still must not pass. 3 against -3 has equal size but opposite pull.
    const std::vector<std::pair<Values, Values>> loads{{{}, {}},         {{1}, {2}},  {{50}, {49}},
                                                       {{24, 25}, {50}}, {{3}, {-3}}, {{4, -4}, {2, -2}}};
    for (const auto& [left, right] : loads) {
        SCOPED_TRACE(testing::PrintToString(left) + testing::PrintToString(right));
        openBeam();
        hang(Left, left);
        hang(Right, right);
        // As long as the other tests allow for a win, so a late one would still be noticed.
        runSeconds(8);
        EXPECT_FALSE(beam().isConnected());
        EXPECT_EQ(player().getPlayerState(), PlayerState::Stopped);
        // Not even loads of the same size, which pull the same way or not at all, freeze the weights.
        for (const auto& weight : all<Weight>())
            EXPECT_TRUE(weight->isTouchEnabled());
        leaveLevel();
    }
}

TEST_F(BeamBalanceConnectorTest, PredefinedWeightsCountAsStepsAndAreNotJudgedHalfHung) {
    // A zero is dropped and the "#" after a number is ignored, which leaves two weights on each
    // side. While only the 5 hangs on the right, the sides would be 5 against 5; the -1 makes it
    // 4, so judging too early would wrongly connect the beam.
    openBeam({{"left_weight", "3,0,2#"}, {"right_weight", "5,-1"}});

    EXPECT_EQ(chain(Left).getWeightArrayAttached(), (Values{3, 2}));
    EXPECT_EQ(chain(Right).getWeightArrayAttached(), (Values{5, -1}));
    EXPECT_EQ(board().getStepsPerformed(), 4);
    EXPECT_FALSE(beam().isConnected());
}

TEST_F(BeamBalanceConnectorTest, AShorterArmCountsForLess) {
    openLevel(Balancing, LevelMap().ground(0, 48));
    const float cell = configuration().getCellInPoints().width;
    const auto chainAt = [&](float x) { return Chain::create(&board(), Vec2(x, 16) * cell, nullptr, 2, 1, 10); };
    // The beam runs from cell 16 to 28 with its middle at 22. The left chain at 19 has an arm of 3
    // and the right one at 28 an arm of 6, so the left load counts half: 0.5 x (3 + 1) = 2.
    const auto lever = BeamBalanceConnector::create(&board(), Vec2(16, 16) * cell, Vec2(28, 16) * cell,
                                                    {{"3", "1"}, {"2"}}, {chainAt(19), chainAt(28)});
    lever->addToParent(&level(), ConnectorZOrder);
    lever->activatePhysics();

    EXPECT_TRUE(runUntil([&] { return lever->isConnected(); }, 3));
    // Torque on the left is negative, so balance means opposite signs and not equal values.
    EXPECT_EQ(lever->getTorqueLeft(), -2);
    EXPECT_EQ(lever->getLeftEquation(), "0.5 X(3 + 1)");
    EXPECT_EQ(lever->getRightEquation(), "2");
}

TEST_F(BeamBalanceConnectorTest, WritesEachSideAsASumThatFitsItsHalf) {
    openBeam({{"left_weight", "10,20,30,-15"}, {"right_weight", "1,2,3,4,5"}});
    const auto& left = *beam().getChildByTag<Label>(BeamBalanceConnector::LeftEquationLabelTag);
    const auto& right = *beam().getChildByTag<Label>(BeamBalanceConnector::RightEquationLabelTag);

    EXPECT_EQ(left.getString(), "10 + 20 + 30 - 15");
    // Five numbers are shown as their total, 15, while the four on the left are still written out,
    // with the balloon as a subtraction.
    EXPECT_EQ(right.getString(), "15");
    EXPECT_LT(left.getBoundingBox().maxX(), beam().getContentSize().width / 2);
    leaveLevel();

    // The label still exists when the text is switched off; only its string is empty.
    openLevelAndWait(Balancing, beamMap({{"left_weight", "4"}}).set("disableText", "true"));
    EXPECT_EQ(beam().getChildByTag<Label>(BeamBalanceConnector::LeftEquationLabelTag)->getString(), "");
}

TEST_F(BeamBalanceConnectorTest, AFullChainRefusesWithLightning) {
    // Ten weights fill the chain, so the count must still be 10 after the drag.
    openBeam({{"left_weight", "1,1,1,1,1,1,1,1,1,1"}});
    runSeconds(3);
    Weight& spare = addWeight(2, {600, 600});
    spare.makeBodyFloat();

    dragOnto(spare, *chain(Left).getLinks()[1]);

    EXPECT_EQ(chain(Left).getWeightAttached(), 10);
    // The refused weight keeps the tag of a loose object and can be used again.
    EXPECT_EQ(spare.getTag(), UserInputObjectTag);
    EXPECT_TRUE(beam().getChildByName("lightning"));
}

TEST_F(BeamBalanceConnectorTest, SometimesReadsOutAnEquationThatIsWorthIt) {
    // The last three pairs balance too but stay silent: the same number or the same sum on both
    // sides, or four terms on one.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"5", "7,-2", "5,Pause,equal to,Pause,7,minus,2,"},
        {"1,4", "2,3", "1,plus,4,Pause,isTheSameAs,Pause,2,plus,3,"},
        {"5", "5", ""},
        {"3,3", "3,3", ""},
        {"1,1,1,1", "4", ""}};
    for (const auto& [left, right, expected] : cases) {
        std::string spoken;
        // Speech comes only sometimes, so an expected line gets up to 40 tries and the loop ends
        // at the first one heard. Where silence is expected, five tries all have to stay silent.
        for (int attempt = 0; attempt < (expected.empty() ? 5 : 40) && spoken.empty(); ++attempt)
            spoken = listenTo(left, right);
        EXPECT_EQ(spoken, expected) << left << " against " << right;
    }
}

TEST_F(BeamBalanceConnectorTest, SpeaksTheMapsPromptInPlaceOfTheEquationAndOnlyInEnglish) {
    const auto listen = [this] {
        openLevel(Balancing, beamMap({{"left_weight", "5"}, {"right_weight", "2,3"}, {"prompt", "minus,Awesome"}}));
        playedSounds.clear();
        runSeconds(4);
        EXPECT_TRUE(beam().isConnected());
        std::vector<std::string> lines;
        // Only files from the voiceOver folder count, which leaves out spoken numbers and other
        // sounds. The stem drops the extension.
        for (const std::filesystem::path sound : playedSounds)
            if (sound.parent_path().filename() == "voiceOver")
                lines.push_back(sound.stem());
        leaveLevel();
        return lines;
    };
    EXPECT_THAT(listen(), testing::ElementsAre("minus", "Awesome"));
    LocalizationSetLanguage("fr");
    // In French the beam still connects, but the prompt is not spoken.
    EXPECT_THAT(listen(), testing::IsEmpty());
}

TEST_F(BeamBalanceConnectorTest, MovesWithItsChainsAndWeightsAndDropsTestWeightsAroundItself) {
    openBeam({{"left_weight", "2"}, {"right_weight", "1,1"}, {"test_weight", "4,5,6,7,0,8"}});
    const UserInputObject& lowest = *chain(Right).getAttachedObjects().back();
    const Vec2 before = lowest.getPosition();
    const Vec2 offset(100, 200);

    beam().setTransformWithPhysics(beam().getPosition() + offset, 0);
    // The lowest weight hangs at the end of the chain, so if it has moved by the full offset, the
    // links between have come along.
    EXPECT_LT(lowest.getPosition().distance(before + offset), 1);
    EXPECT_LT(getWidestHinge(), 20);

    beam().addTestWeights();
    // The 0 and the 8 after it do not appear. The fourth weight shares the place of the first, and
    // the second sits at the beam's own position.
    EXPECT_EQ(looseValues(), (Values{4, 5, 6, 7}));
    EXPECT_EQ(loose(5).getPosition(), beam().getPosition());
    EXPECT_EQ(loose(7).getPosition(), loose(4).getPosition());
}
