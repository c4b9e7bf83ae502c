/*
 * Checks skeletal animation from file to pose: a small robot, written as JSON and atlas text into
 * an asset folder, is loaded through SkeletonCache and posed as a bare Skeleton or through a
 * SkeletonNode. Tests put animations on numbered tracks, advance time, then compare the hand's
 * place, attachment names, bounds or heard events with values worked out from the text. Those
 * expectations share the robot's numbers, so changing one number there shifts results in many
 * tests. Files have to be written before the request that reads them, which is why the fixture
 * writes the robot first.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/io/FileUtils.h"
#include "engine/skeleton/SkeletonCache.h"
#include "support/AssetFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// The page is 64 by 32, with plate across x 0 to 40 and smile across 40 to 48. A damaged case
// further down relies on this: moving smile to x 60 makes it end at 68, past the page's edge.
constexpr std::string_view AtlasText = R"(robot.png
size: 64,32
plate
  xy: 0, 0
  size: 40, 20
smile
  xy: 40, 0
  size: 8, 8
)";

// At rest the arm points up from (100, 0), twice its size, so the hand is at (100, 20).
constexpr std::string_view SkeletonText = R"({
    "bones": [{"name": "root"},
              {"name": "arm", "parent": "root", "x": 100, "rotation": 90, "scaleX": 2, "scaleY": 2},
              {"name": "hand", "parent": "arm", "x": 10}],
    "slots": [{"name": "hand", "bone": "hand", "attachment": "glove"}, {"name": "face", "bone": "root"}],
    "skins": {"default": {"hand": {"glove": {"path": "plate", "width": 8, "height": 4}},
                          "face": {"smile": {"width": 2, "height": 2}, "blink": {"path": "smile", "width": 2, "height": 1}}},
              "winter": {"hand": {"glove": {"path": "plate", "x": 5, "rotation": 90, "width": 8, "height": 4}}}},
    "events": {"start": {}, "step": {"int": 7}},
    "animations": {
        "turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 360}]}}},
        "grow": {"bones": {"arm": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 1}]}}},
        "slide": {"bones": {"arm": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 40, "y": -8}]}}},
        "hop": {"bones": {"arm": {"translate": [{"time": 0.25, "y": 5, "curve": "stepped"}, {"time": 1, "y": 50}]}}},
        "ease": {"bones": {"arm": {"translate": [{"time": 0, "curve": [0, 0, 0, 1]}, {"time": 1, "x": 80}]}}},
        "fade": {"slots": {"hand": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ff000000"}]}}},
        "blink": {"slots": {"face": {"attachment": [{"time": 0.25, "name": "blink"}, {"time": 1, "name": null}]}}},
        "walk": {"events": [{"time": 0, "name": "start"}, {"time": 0.5, "name": "step"}]}}})";

class SkeletonTest : public Test {
protected:
    // The folder member is constructed before this body runs, so both texts have somewhere to go.
    // Tests may add or overwrite files afterwards.
    SkeletonTest() {
        assets.write("robot/robot.json", SkeletonText);
        assets.write("robot/robot.atlas", AtlasText);
    }

    // The data is shared and constant; a test builds its own Skeleton on it, so posing one figure
    // does not move another.
    static std::shared_ptr<const SkeletonData> robot() {
        return SkeletonCache::instance().get("robot/robot.json", "robot/robot.atlas").data;
    }

    // The factor of 0.5 halves the figure inside the node: the glove's box of (96, 12, 8, 16) in
    // skeleton space becomes (48, 6, 4, 8).
    static RefPtr<SkeletonNode> makeRobotNode() {
        return SkeletonNode::create("robot/robot.json", "robot/robot.atlas", 0.5f);
    }

    support::AssetFolder assets;
};

// Takes the origin of the first drawn part as the hand. This holds while the hand slot comes first
// and shows the default glove, which has no offset of its own. With the winter glove, 5 along the
// bone, or with the hand slot emptied, it would measure something else.
MATCHER_P2(HasHandAt, x, y, "") {
    const Vec2 hand = arg.getParts().front().transform.apply(Vec2{});
    *result_listener << "the hand is at " << hand.x << ", " << hand.y;
    return hand.distance(Vec2(x, y)) < 0.01f;
}

// The corner's error and the size's error are added, so together they must stay below 0.01.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.minX() << ", " << arg.minY() << ", " << arg.size.width << " by " << arg.size.height;
    return arg.origin.distance(Vec2(x, y)) + Vec2(arg.size.width, arg.size.height).distance(Vec2(width, height)) <
           0.01f;
}

} // namespace

TEST_F(SkeletonTest, PosesMatchValuesWorkedByHand) {
    // The hand lies 10 times the arm's x scale away from the arm, in the arm's direction. For
    // "turn" at 0.25 the arm stands at 90 + 90 = 180 degrees, so x is 100 - 20 = 80. For "ease"
    // the control points are (0, 0) and (0, 1): halfway along, x is 0.5 cubed = 1/8 and y is 3/8 +
    // 1/8 = 1/2, which gives 40 of the 80.
    const struct {
        const char* animation;
        float time;
        Vec2 hand;
    } cases[] = {
        {"turn", 0.25f, {80, 0}},    // anticlockwise, from 90 to 180 degrees
        {"turn", 0.5f, {100, -20}},  // the long way round, as written
        {"grow", 0.5f, {100, 40}},   // the set-up scale of 2, times 2
        {"slide", 0.25f, {110, 18}}, // in the parent's space, not along the arm
        {"slide", 5, {140, 12}},     // held at the last key
        {"hop", 0.1f, {100, 20}},    // before the first key
        {"hop", 0.99f, {100, 25}},   // stepped
        {"ease", 0.125f, {140, 20}}, // halfway along this curve x is 1/8 and y is 1/2
    };
    for (const auto& [animation, time, hand] : cases) {
        // A new skeleton for each case starts from the set-up pose, so no case inherits the one
        // before it.
        Skeleton skeleton(robot());
        ASSERT_TRUE(skeleton.setAnimation(0, animation, false));
        skeleton.advance(time);
        EXPECT_THAT(skeleton, HasHandAt(hand.x, hand.y)) << animation << " at " << time;
    }
}

TEST_F(SkeletonTest, AHigherTrackWinsOnlyWhatItKeysAndOnlyWhileItPlays) {
    Skeleton skeleton(robot());
    // Track 9 is set first on purpose: the track's number, not the order of the calls, must decide
    // which animation wins.
    skeleton.setAnimation(9, "hop", false);
    skeleton.setAnimation(0, "slide", true);
    skeleton.setAnimation(1, "grow", true);
    skeleton.setAnimation(2, "fade", true);
    // A refused name must leave the track as it was. The last check shows it, since its x of 110
    // comes from "slide" still playing on track 0.
    EXPECT_FALSE(skeleton.setAnimation(0, "unknown", true));

    skeleton.advance(0.5f);
    // "hop" and "slide" both key the arm's translation, and track 9 wins it whole: (0, 5) replaces
    // (20, -4), x included. "grow" keys only scale, so it still applies, and the hand is 10 * 2 *
    // 2 = 40 above the arm at (100, 5).
    EXPECT_THAT(skeleton, HasHandAt(100, 45));
    // Halfway from ffffffff to ff000000, red stays at 1 while green, blue and alpha reach 0.5.
    EXPECT_THAT(skeleton.getParts().front().tint, FieldsAre(1, 0.5f, 0.5f, 0.5f));

    // The first step brings "hop" exactly to its end at 1; the second moves past it, so track 9 is
    // empty and the translation falls back to track 0. The loops then stand at 0.25: "slide" gives
    // (10, -2) and "grow" a scale of 3, so the hand is at (110, -2 + 30).
    skeleton.advance(0.5f);
    skeleton.advance(0.25f);
    EXPECT_EQ(skeleton.getAnimationName(9), "");
    EXPECT_THAT(skeleton, HasHandAt(110, 28));
}

TEST_F(SkeletonTest, AFinishedAnimationLeavesItsLastPoseAndAnInterruptedOneNothing) {
    Skeleton skeleton(robot());
    skeleton.setAttachment("face", "smile");
    skeleton.setAnimation(0, "slide", false);
    skeleton.setAnimation(1, "blink", true);
    // At 1.5 "slide" has ended at 1, while the looping "blink" is at 0.5, between its key at 0.25
    // and the one that empties the slot.
    skeleton.advance(1.5f);
    EXPECT_EQ(skeleton.getAttachmentName("face"), "blink");

    // Clearing a track that still plays gives the slot back the "smile" set by hand, whereas the
    // finished "slide" keeps the arm at its last key.
    skeleton.clearTrack(1);
    skeleton.advance(1);
    EXPECT_EQ(skeleton.getAttachmentName("face"), "smile");
    EXPECT_THAT(skeleton, HasHandAt(140, 12));

    // Bones and slots are reset separately, so the face must survive the first call and be emptied
    // by the second, as the set-up pose names no attachment for it.
    skeleton.setBonesToSetupPose();
    EXPECT_THAT(skeleton, HasHandAt(100, 20));
    EXPECT_EQ(skeleton.getAttachmentName("face"), "smile");
    skeleton.setSlotsToSetupPose();
    EXPECT_EQ(skeleton.getAttachmentName("face"), "");
}

TEST_F(SkeletonTest, TheBoundingBoxFollowsAttachmentsSkinAndNode) {
    const auto node = makeRobotNode();
    Skeleton& skeleton = node->getSkeleton();
    // The glove is 8 by 4, turned by the arm's 90 degrees and doubled, so it covers 8 by 16 around
    // (100, 20); the node then halves that.
    EXPECT_THAT(node->getBoundingBox(), IsRect(48, 6, 4, 8));

    EXPECT_TRUE(skeleton.setSkin("winter"));
    // The winter glove sits 5 further along the doubled arm, at (100, 30), and its own 90 degrees
    // make the turn 180, so it covers 16 by 8.
    EXPECT_THAT(skeleton.getBounds(), IsRect(92, 26, 16, 8));
    EXPECT_TRUE(skeleton.setAttachment("face", "smile"));
    // The glove belongs to the hand slot in the skins, so the face must refuse it and keep its
    // smile.
    EXPECT_FALSE(skeleton.setAttachment("face", "glove"));
    EXPECT_TRUE(skeleton.setAttachment("hand", ""));
    node->setPosition({10, 20});
    node->setScale(-4, 6);
    // With the hand emptied, the 2 by 2 smile remains around the origin. Halved, then scaled by -4
    // and 6, it is 4 by 6 around (10, 20); the negative scale must not give a negative width.
    EXPECT_THAT(node->getBoundingBox(), IsRect(8, 17, 4, 6));

    EXPECT_THAT(makeRobotNode()->getBoundingBox(), IsRect(48, 6, 4, 8)) << "instances share no pose";
}

TEST_F(SkeletonTest, ListenersHearEachEventAndPassOnceInItsFrame) {
    const auto node = makeRobotNode();
    std::vector<std::string> heard;
    int frame = 0;
    const auto hear = [&](const std::string& what) { heard.push_back(std::to_string(frame) + " " + what); };
    // The recorded text reads the frame counter by reference, so it names the update during which
    // the listener ran.
    node->setEventListener([&](int, const SkeletonEvent& event) { hear(event.name + std::to_string(event.intValue)); });
    node->setCompletionListener([&](int track) { hear("end" + std::to_string(track)); });
    node->getSkeleton().setAnimation(3, "walk", true);
    node->getSkeleton().setAnimation(4, "slide", false);

    // "walk" lasts 0.5 seconds, its last event's time, so it comes round at frames 30 and 60.
    // Stopping before frame 90 keeps a third round out of the list.
    for (frame = 1; frame < 90; ++frame)
        node->update(1.0f / 60);
    // Within a frame, the step at the end of a round comes before its completion, and the start of
    // the next round after it. Track 3 reports before track 4.
    EXPECT_THAT(heard, ElementsAre("1 start0", "30 step7", "30 end3", "30 start0", "60 step7", "60 end3", "60 start0",
                                   "60 end4"));
}

TEST_F(SkeletonTest, AListenerMayRestartItsTrackAndClearItself) {
    const auto node = makeRobotNode();
    std::vector<int> completed;
    node->setCompletionListener([&](int track) {
        // The listener uses its captures after clearing itself, so the node must keep the running
        // callable alive until it returns.
        node->setCompletionListener(nullptr);
        node->getSkeleton().setAnimation(track, "turn", true);
        completed.push_back(track);
    });
    node->getSkeleton().setAnimation(0, "slide", false);
    node->getSkeleton().setAnimation(1, "grow", false);
    // Both animations end in this update, but track 0 is reported first and its listener removes
    // itself, so track 1's end goes unheard. The new "turn" must also survive the rest of the
    // update.
    node->update(1);
    EXPECT_THAT(completed, ElementsAre(0));
    EXPECT_EQ(node->getSkeleton().getAnimationName(0), "turn");
}

TEST_F(SkeletonTest, AFigureThatIsNotPosingHoldsItsPoseButKeepsTime) {
    const auto node = makeRobotNode();
    int steps = 0;
    node->setEventListener([&](int, const SkeletonEvent& event) { steps += event.name == "step" ? 1 : 0; });
    node->getSkeleton().setAnimation(0, "slide", true);
    node->getSkeleton().setAnimation(1, "walk", true);
    node->update(0.25f);
    EXPECT_THAT(node->getSkeleton(), HasHandAt(110, 18));

    node->setPosing(false);
    // Time goes on to 0.5 and then 0.75, passing the step once, while the hand stays where it was
    // at 0.25.
    node->update(0.25f);
    node->update(0.25f);
    EXPECT_THAT(node->getSkeleton(), HasHandAt(110, 18));
    EXPECT_EQ(steps, 1) << "the walk's step at half a second";

    // No update follows, so switching posing back on has to apply the current time itself: "slide"
    // at 0.75 has moved the arm by (30, -6).
    node->setPosing(true);
    EXPECT_THAT(node->getSkeleton(), HasHandAt(130, 14)) << "the slide at three quarters of a second, at once";
}

TEST_F(SkeletonTest, ADamagedFileIsReportedOnceAndGivesAnEmptySkeleton) {
    const struct {
        std::string extension, intact, damaged, reason;
    } cases[] = {
        {".json", "}]}}}", "", "invalid JSON"},
        {".json", R"("parent": "root")", R"("parent": "hand")", "no earlier bone"},
        {".json", R"("x": 100)", R"("x": "far")", "expected a number"},
        {".json", R"("x": 100)", R"("x": 1e38)", "out of range"},
        {".json", "plate", "saucer", "no atlas region"},
        {".json", "[0, 0, 0, 1]", "[0]", "no element"},
        {".json", R"("time": 0.25)", R"("time": 2)", "order of time"},
        {".json", "ff000000", "red", "no colour"},
        {".atlas", "robot.png\n", "", "file name"},
        {".atlas", "xy: 40, 0", "xy: 60, 0", "does not lie on its page"},
        {".atlas", "size: 8, 8", "size: 8", "no valid"},
    };
    int number = 0;
    for (const auto& [extension, intact, damaged, reason] : cases) {
        // A name of its own keeps each case apart in the cache, where an earlier result would
        // otherwise answer for it.
        const std::string name = "case" + std::to_string(++number);
        std::string text(extension == ".json" ? SkeletonText : AtlasText);
        // Only the first occurrence is replaced. If the intact text no longer occurs in the
        // source, replace throws, so an edit to the robot cannot silently turn a case into a test
        // of a sound file.
        text.replace(text.find(intact), intact.size(), damaged);
        assets.write(name + ".json", SkeletonText);
        assets.write(name + ".atlas", AtlasText);
        assets.write(name + extension, text);

        // The same files are asked for twice, and exactly one problem must come of it, so the
        // failed result has to be remembered too.
        SkeletonNode::create(name + ".json", name + ".atlas");
        const auto node = SkeletonNode::create(name + ".json", name + ".atlas");
        EXPECT_THAT(assets.takeProblems(), ElementsAre(AllOf(HasSubstr(name + extension), HasSubstr(reason))));
        // The node exists even though its file was rejected; it has no animations, can be updated
        // and has an empty box.
        EXPECT_FALSE(node->getSkeleton().setAnimation(0, "turn", true));
        node->update(1);
        EXPECT_THAT(node->getBoundingBox(), IsRect(0, 0, 0, 0));
    }
}

TEST_F(SkeletonTest, APrefetchedSkeletonIsTheOneThatWouldHaveBeenReadWhenItIsWanted) {
    assets.write("broken.json", "{");
    assets.write("broken.atlas", AtlasText);
    SkeletonCache::instance().prefetch("robot/robot.json", "robot/robot.atlas");
    SkeletonCache::instance().prefetch("broken.json", "broken.atlas");
    // A failed prefetch stays silent; the problem is reported when a node first asks for the
    // files, and once for the two requests.
    EXPECT_THAT(assets.takeProblems(), IsEmpty());

    Skeleton skeleton(robot());
    // At 0.1 "hop" has not reached its first key, so this shows the set-up pose of whatever was
    // loaded.
    skeleton.setAnimation(0, "hop", false);
    skeleton.advance(0.1f);
    EXPECT_THAT(skeleton, HasHandAt(100, 20));
    SkeletonNode::create("broken.json", "broken.atlas");
    SkeletonNode::create("broken.json", "broken.atlas");
    EXPECT_THAT(assets.takeProblems(), ElementsAre(AllOf(HasSubstr("broken.json"), HasSubstr("invalid JSON"))));
}

TEST_F(SkeletonTest, APrefetchIsNotUsedWhenTheSearchPathsLeadElsewhereSince) {
    SkeletonCache::instance().prefetch("robot/robot.json", "robot/robot.atlas");
    // A folder searched first, whose robot has a hand twice as far along the arm.
    std::string longer(SkeletonText);
    const std::string_view hand = R"("parent": "arm", "x": 10)";
    longer.replace(longer.find(hand), hand.size(), R"("parent": "arm", "x": 20)");
    assets.write("first/robot/robot.json", longer);
    assets.write("first/robot/robot.atlas", AtlasText);
    // The prefetched names are unchanged, but now they lead to other files. The hand at 20 * 2 =
    // 40 above the arm proves that the new folder's robot was read.
    FileUtils::instance().addSearchPath("first", FileUtils::Priority::First);

    Skeleton skeleton(robot());
    skeleton.setAnimation(0, "hop", false);
    skeleton.advance(0.1f);
    EXPECT_THAT(skeleton, HasHandAt(100, 40));
}
