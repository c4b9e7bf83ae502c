/*
 * Exercises the helpers that act on a running game: particle effects, actions, moving nodes,
 * delayed calls, notifications and the rating prompt. The tests put nodes into the fixture's scene
 * and step time with runFrames or runSeconds, since much of the work ends only in later frames.
 * Alerts, opened addresses and analytics events are read back from the fixture.
 */
#include "shell/util/VantorelUtil.h"

#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/WeakPtr.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "services/analytics/Analytics.h"
#include "support/GameTest.h"

#include <thread>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using VantorelUtilTest = GameTest;

TEST_F(VantorelUtilTest, ANodeHasOneActiveEffectAtATime) {
    const auto node = show(Node::create());
    ParticleSystem* first = VantorelUtil::applyDragEffect(node.get(), {80, 40}, {5, 6}, true);
    // The variance is half the given size, so the particles spread over the whole 80 by 40 area.
    EXPECT_EQ(first->config().positionVariance, Vec2(40, 20));
    EXPECT_EQ(first->config().startSize.value, 111);
    // While an effect is running, asking for another kind returns the running one unchanged.
    EXPECT_EQ(VantorelUtil::applySticksEffect(node.get(), {}, {}), first);

    // A stopped system no longer counts as active, even though it is still on the node.
    first->stop();
    ParticleSystem* second = VantorelUtil::applyFireBurningEffect(node.get(), {}, {});
    EXPECT_NE(second, first);
    EXPECT_EQ(VantorelUtil::getEffectOnNode(node.get()), second) << "so that its owner can stop it";

    second->stop();
    // Stopped systems leave the node by themselves, but only after some frames.
    EXPECT_TRUE(runUntil([&] { return node->getChildren().empty(); }));
    EXPECT_EQ(VantorelUtil::applySticksEffect(nullptr, {}, {}), nullptr);
}

TEST_F(VantorelUtilTest, EveryPictureThatItNamesIsAmongTheAssets) {
    loadSpriteSheets();
    // Each effect needs a node of its own, because a second one on the same node would return the
    // first and never ask for its picture. The scene keeps the node alive after the local pointer
    // is gone.
    const auto fresh = [] { return show(Node::create()).get(); };
    VantorelUtil::applyMagicalAuraEffect(fresh(), {}, {});
    VantorelUtil::applyDragEffect(fresh(), {}, {}, false);
    VantorelUtil::applyStarsEffect(fresh(), {}, {}, false);
    VantorelUtil::applyStarsEffect(fresh(), {}, {}, true);
    VantorelUtil::applySticksEffect(fresh(), {}, {});
    VantorelUtil::applyWaterBurstingEffect(fresh(), {}, {});
    VantorelUtil::applyFireBurningEffect(fresh(), {}, {});
    VantorelUtil::applyBurningWoodEffect(fresh(), {}, {});
    VantorelUtil::createCheckBox();
    VantorelUtil::getFrostedBackgroundSprite();
    EXPECT_THAT(assetProblems, IsEmpty());
}

TEST_F(VantorelUtilTest, InflatingEndsAsItBeganAfterItsDuration) {
    const auto node = show(Node::create());
    node->runAction(VantorelUtil::buildInflateDeflateSequence(2));
    runSeconds(1);
    // Half of the two seconds has passed, so this is the size in the middle of the sequence.
    EXPECT_FLOAT_EQ(node->getScale(), 1.25f);
    runSeconds(1);
    EXPECT_EQ(node->getRunningActionCount(), 0u);
    EXPECT_NEAR(node->getScale(), 1, 1e-4);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
}

TEST_F(VantorelUtilTest, AMovedChildSurvivesWithItsActions) {
    const auto from = show(Node::create());
    const auto to = show(Node::create());
    from->addChild(Node::create(), 0, 9);
    // The shake lasts far longer than the two frames below, so it can be missing only if the move
    // dropped it.
    from->getChildByTag(9)->runAction(VantorelUtil::buildShakeSequence(10));

    VantorelUtil::moveChildFromToTagZ(from.get(), to.get(), 9, 3);
    runFrames(2);

    EXPECT_THAT(from->getChildren(), IsEmpty());
    // The moved child gets a z order of 100, although the last argument was 3.
    EXPECT_EQ(to->getChildByTag(9)->getZOrder(), 100);
    EXPECT_EQ(to->getChildByTag(9)->getRunningActionCount(), 1u);
}

TEST_F(VantorelUtilTest, ADelayedCallHoldsItsTargetUntilItRunsAndTakesANullObject) {
    WeakPtr<Node> target;
    std::vector<RefCounted*> received;
    {
        // The owner goes out of scope at the end of this block, so from then on only the pending
        // call keeps the node alive. The weak pointer shows when that hold ends.
        const auto owner = Node::create();
        target = owner;
        VantorelUtil::performSelectorWithObjectAfterDelay([&](RefCounted* object) { received.push_back(object); },
                                                          nullptr, 1, &scene(), owner.get());
    }
    runSeconds(0.9f);
    EXPECT_TRUE(target);
    EXPECT_THAT(received, IsEmpty());
    // 0.9 and 0.2 seconds together pass the delay of 1, so the call runs once and lets go of its
    // target.
    runSeconds(0.2f);
    EXPECT_FALSE(target);
    EXPECT_THAT(received, ElementsAre(nullptr));
}

TEST_F(VantorelUtilTest, ANotificationFromAnotherThreadWaitsForTheMainThread) {
    std::vector<int> received;
    notifications().addObserver(&scene(), "n", [&](RefCounted* payload) { received.push_back(*unbox<int>(payload)); });

    // The join makes sure that 1 is posted first, yet 2 arrives before it: a post on the main
    // thread is delivered at once, the other in a later frame.
    std::thread([] { VantorelUtil::postNotification("n", box(1)); }).join();
    VantorelUtil::postNotification("n", box(2));
    EXPECT_THAT(received, ElementsAre(2));
    runFrames();
    EXPECT_THAT(received, ElementsAre(2, 1));
}

TEST_F(VantorelUtilTest, TheRatingPromptLeadsToTheStoreAndShowsOnceInARun) {
    bootstrapDatabase();
    vantorel::analytics::Analytics::getInstance()->start();
    int followUps = 0;
    const auto prompt = [&] {
        VantorelUtil::getSharedInstance()->showRatingPromptWithSelector(&scene(), [&] { ++followUps; });
    };

    prompt();
    answerAlert(0);
    runSeconds(0.1f);
    EXPECT_THAT(openedUrls(), ElementsAre("market://details?id=com.vantorel.figurecraft_tumbleweaver"));
    EXPECT_EQ(analyticsEvents("Store Opened For Rating").size(), 1u);

    // The second prompt shows no alert but still runs its follow-up, so a caller that waits for it
    // is not left hanging.
    prompt();
    runSeconds(0.1f);
    EXPECT_EQ(host.getShownAlert(), nullptr);
    EXPECT_EQ(followUps, 2);
}

} // namespace
