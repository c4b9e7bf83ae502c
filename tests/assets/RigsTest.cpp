/*
 * Loads the skeleton rigs from the real assets and checks what the game relies on in them:
 * animation names, slots, bounds and the point where the hand touches. Each test builds its own
 * rig through loadRig, so no pose carries over from one to the next. An artist's new export that
 * renames an animation or moves an origin shows up here.
 */
#include "engine/io/FileUtils.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

const std::string Zupo = "Game-Assets/image/vantorel/yzupo/yzupo";
const std::string Bat = "bat/bat";
const std::string Hand = "gesture/gesture";
const std::string Lightning = "lightning/lightning";

// The asset root is set on each load because these tests have no fixture to do it. The .json and
// .atlas files must share one path and stem.
RefPtr<SkeletonNode> loadRig(const std::string& path) {
    FileUtils::instance().setAssetRoot(support::assetsDirectory().string());
    return SkeletonNode::create(path + ".json", path + ".atlas");
}

void expectAnimations(const std::string& path, const std::vector<std::string>& names) {
    const auto rig = loadRig(path);
    for (const std::string& name : names) {
        // A missing name is reported and the loop goes on, so one run lists all that a rig lacks.
        EXPECT_TRUE(rig->getSkeleton().setAnimation(0, name, false)) << path << " lacks " << name;
    }
}

TEST(RigsTest, HaveTheAnimationsThatTheGamePlays) {
    expectAnimations(Zupo, {"idle_breathing", "idle_waiting_thinking", "running2", "run_cycle4", "jump", "eating_candy",
                            "dab6", "blinking_angry_zupo", "blinking_pugg_zupo", "blinking_happy_zupo",
                            "blinking_surprised_zupo", "blinking_ecstatic_zupo", "blinking_thinking_zup"});
    expectAnimations(Hand, {"tap", "drag_start_3", "drag_end_3", "slice"});
    expectAnimations(Lightning, {"strike"});
    expectAnimations("Game-Assets/image/vantorel/fire/fire", {"burn"});
    // Both ends count: twelve numbers with two animations each, 24 in all.
    for (int number = 0; number <= 11; ++number) {
        expectAnimations(Bat, {"up_down_" + std::to_string(number), "fast_flapping_" + std::to_string(number)});
    }
}

TEST(RigsTest, ZupoKeepsTheFaceHeIsGivenWhileHeWaitsRunsAndBlinks) {
    const auto zupo = loadRig(Zupo);
    Skeleton& skeleton = zupo->getSkeleton();
    EXPECT_NE(skeleton.getAttachmentName("water_tank"), "");

    // Three tracks play at once and loop, so all are still running during the seven seconds that
    // the faces below take.
    skeleton.setAnimation(0, "idle_waiting_thinking", true);
    skeleton.setAnimation(1, "blinking_thinking_zup", true);
    skeleton.setAnimation(2, "running2", true);
    for (const char* face : {"angry", "pugg", "happy", "surprised", "ecstatic", "thinking", "zupo_final_happy1"}) {
        ASSERT_TRUE(skeleton.setAttachment("expressions", face)) << face;
        // The face is set first and time then passes. If any of the three animations changed the
        // expressions slot in that second, the name read back would differ.
        skeleton.advance(1);
        EXPECT_EQ(skeleton.getAttachmentName("expressions"), face);
    }
}

TEST(RigsTest, BoundsLieWhereTheLayoutsExpectThem) {
    const Rect zupo = loadRig(Zupo)->getBoundingBox();
    EXPECT_FLOAT_EQ(zupo.origin.y, 0) << "Zupo stands on his origin";

    const Rect bat = loadRig(Bat)->getBoundingBox();
    EXPECT_FLOAT_EQ(bat.size.width, 2 * bat.size.height) << "a fire would stretch the bat's number";

    const Rect lightning = loadRig(Lightning)->getBoundingBox();
    // Without this check an empty rig would pass the next one, as 0 equals -0 / 2.
    EXPECT_GT(lightning.size.width, 0);
    // The left edge lies half the width left of the origin: a width of 80 needs an x of -40.
    EXPECT_FLOAT_EQ(lightning.origin.x, -lightning.size.width / 2) << "the strike is centred on its gap";
}

TEST(RigsTest, TheFingertipLandsWhereTheTipsPoint) {
    // A moment in an animation, and how high the touched point then lies as a share of the hand's
    // height. For a hand 120 high, 1 / 1.2 means 100.
    struct Case {
        const char* animation;
        float seconds;
        float shareOfHeight;
    };
    // The slice passes the block's centre when the trail does, 26 of its steps in.
    for (const Case& each : {Case{"tap", 0.45F, 1}, Case{"drag_start_3", 1, 1 / 1.2F}, Case{"slice", 1.528F, 0.93F}}) {
        const auto hand = loadRig(Hand);
        // Measured before any animation is set, so each share refers to the rig at rest.
        const float height = hand->getBoundingBox().size.height;
        Skeleton& skeleton = hand->getSkeleton();
        skeleton.setAnimation(0, each.animation, false);
        skeleton.advance(each.seconds);

        // The ring is centred on the point touched, and is drawn right after the bounds.
        const Vec2 touched = skeleton.getParts().at(1).transform.apply(Vec2{});
        EXPECT_NEAR(touched.x, 0, 2) << each.animation;
        EXPECT_NEAR(touched.y, height * each.shareOfHeight, 2) << each.animation;
    }
}

} // namespace
