/*
 * Checks how characters animate, react to hits, take their size and place, and go away with their
 * scene. Characters are initialised and put into the scene, then driven by calls and passing
 * frames. What they do is read back mostly as the names of the animations on the first three
 * skeleton tracks, where an empty name means that nothing plays. Fighter supplies a small set of
 * animations with known reactions, and each test ends by expecting no asset problems.
 */
#include "engine/core/Boxed.h"
#include "engine/scene/Label.h"
#include "engine/skeleton/SkeletonNode.h"
#include "presentation/characters/Bat.h"
#include "presentation/characters/Fire.h"
#include "presentation/characters/Lightning.h"
#include "presentation/characters/Zupo.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A character with health and reactions, in Zupo's skin.
class Fighter : public SkeletonCharacter {
public:
    // The flag goes to the blink's entry as its "can always play" value. It changes whether a
    // surprise can replace the blink.
    static RefPtr<Fighter> create(bool blinks = true) {
        auto fighter = make<Fighter>();
        fighter->load(blinks);
        return fighter;
    }

    using SkeletonCharacter::onAnimationCompletedOnTrack;
    using SkeletonCharacter::onEventRaisedOnTrackEvent;
    using SkeletonCharacter::usesCentrePosition;

private:
    void load(bool blinks) {
        // BadlyHurt has no entry on purpose: the queue test needs a status without a reaction.
        const AnimationData animations[] = {{"idle_breathing", false, AnimationType::Idle},
                                            {"blinking_happy_zupo", blinks, AnimationType::Idle},
                                            {"jump", false, AnimationType::HealthReaction, LifeStatus::Hurt},
                                            {"dab6", false, AnimationType::HealthReaction, LifeStatus::Finished},
                                            {"eating_candy", false, AnimationType::Surprise}};
        for (const auto& [animation, always, type, status, track] : animations)
            addAnimationWithCanAlwaysPlayWithAnimationTypeWithLifeStatus(animation, always, type, status);
        name = "yzupo";
        onAfterInit();
    }

    std::string getPrefix() const override { return GameRigsFolder; }
};

// In these tests track 0 holds the breathing, track 1 the blink or a surprise, and track 2 running
// or a health reaction.
std::vector<std::string> tracksOf(const SkeletonCharacter& character) {
    constexpr int Tracks = 3;
    std::vector<std::string> names;
    names.reserve(Tracks);
    for (int track = 0; track < Tracks; ++track)
        names.push_back(character.getSkeletonNode()->getSkeleton().getAnimationName(track));
    return names;
}

std::string faceOf(const Zupo& zupo) {
    return zupo.getSkeletonNode()->getSkeleton().getAttachmentName("expressions");
}

class CharacterTest : public GameTest {
protected:
    explicit CharacterTest(const host::Options& options = {}) : GameTest(options) { loadSpriteSheets(); }
    void TearDown() override { EXPECT_THAT(assetProblems, IsEmpty()); }

    // Initialises before adding to the scene. The scene then keeps the character alive, so callers
    // may hold just a weak pointer.
    template <class T>
    static RefPtr<T> staged(RefPtr<T> character) {
        character->initCharacter();
        character->addToParentZ(&scene(), 0);
        return character;
    }
};

TEST_F(CharacterTest, ZupoIdlesRunsOnTheNextTrackAndChangesHisFace) {
    const auto zupo = staged(Zupo::create());
    EXPECT_EQ(faceOf(*zupo), "thinking");

    zupo->onAboutToMoveSideways();
    zupo->setState(Zupo::Happy);
    // The state is already Happy, but the blink on track 1 is still the thinking one; the change
    // shows in the face attachment.
    EXPECT_THAT(tracksOf(*zupo), ElementsAre("idle_breathing", "blinking_thinking_zup", "running2"));
    EXPECT_EQ(faceOf(*zupo), "happy");
    // Running already holds track 2, and that number comes back. The jump gets 4, beyond the
    // tracks that tracksOf reads.
    EXPECT_EQ(zupo->playAnimationLoop("running2", true), 2);
    EXPECT_EQ(zupo->playAnimationLoop("jump", false), 4);

    zupo->stopMovingSideways();
    zupo->stopOtherAnimationsAndStartLoop("dab6", true);
    // The new animation takes track 0 and the other two fall silent, until the reset brings back
    // breathing and blink.
    EXPECT_THAT(tracksOf(*zupo), ElementsAre("dab6", "", ""));
    zupo->resetCharacter();
    EXPECT_THAT(tracksOf(*zupo), ElementsAre("idle_breathing", "blinking_thinking_zup", ""));
}

TEST_F(CharacterTest, EveryStateOfZupoHasItsFaceAndBlinkInTheRig) {
    // Covers both ends of the range: states 0 to 5 blink on track 1, while -1 and 6 have a face
    // but no blink.
    for (int state = -1; state <= 6; ++state) {
        const auto zupo = Zupo::create();
        zupo->initCharacter(state);
        EXPECT_EQ(faceOf(*zupo), zupo->getFaceExpressionForCurrentState());
        EXPECT_EQ(tracksOf(*zupo)[1].empty(), state == -1 || state == 6) << state;
    }
}

TEST_F(CharacterTest, AVictimStandsStillUntilItIsFullyReset) {
    const auto zupo = staged(Zupo::create());
    zupo->onAboutToMoveSideways();
    zupo->setIsVictimOfOpponentsPower(true);
    // An ordinary reset would bring the idle animations back, as in the first test. For a victim
    // the tracks stay empty, and it takes the full reset to clear the flag.
    zupo->resetCharacter();
    EXPECT_THAT(tracksOf(*zupo), ElementsAre("", "", ""));
    zupo->fullResetCharacter();
    EXPECT_FALSE(zupo->getIsVictimOfOpponentsPower());
}

TEST_F(CharacterTest, LivesAsLongAsItsSceneAndNoLonger) {
    // The character must go both with a scene that was shown and with one that was never entered,
    // since no exit from the scene can do the cleaning up in the second case.
    for (const bool entered : {true, false}) {
        auto stage = Scene::create();
        auto fighter = Fighter::create();
        fighter->addToParentZ(stage.get(), 0);
        const WeakPtr<Fighter> character = fighter;
        const WeakPtr<Node> skeleton = fighter->getCharacterNode();
        if (entered) {
            // The listener's target is the stage that holds the character. If the listener kept
            // its target alive, the two would hold each other and the weak pointers below would
            // not empty.
            fighter->addEventListener({stage, [](RefCounted*) {}, 1, nullptr});
            pushScene(stage);
        }
        // From here on the stage alone keeps the character.
        fighter.reset();
        EXPECT_TRUE(character);

        controller().popScene();
        stage.reset();
        runFrames();
        EXPECT_FALSE(character) << entered;
        EXPECT_FALSE(skeleton) << entered;
    }
}

TEST_F(CharacterTest, LightningHidesAndGoesAfterItsStrike) {
    // Weak, so that the test does not itself prolong the life it measures.
    const WeakPtr<Lightning> lightning = staged(Lightning::create());
    // A plain pointer is enough because the root stays in the scene, hidden, after the lightning
    // is gone.
    const Node* root = lightning->getRootNode();
    lightning->stopOtherAnimationsAndStartLoop("strike", false);
    runFrames(2);
    EXPECT_TRUE(root->isVisible());

    EXPECT_TRUE(runUntil([&] { return !lightning; }, 3));
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(root->getParent(), &scene());
}

// What createFlying returns is the root node, so the number and the skeleton are looked up among
// its children.
TEST_F(CharacterTest, ABatFliesOnWithItsNumberAndNoCharacter) {
    const auto root = show(Bat::createFlying(42, 0.5f));
    runSeconds(3);
    EXPECT_EQ(root->getChildrenOfType<Label>().at(0)->getString(), "42");
    const Skeleton& skeleton = root->getChildrenOfType<SkeletonNode>().at(0)->getSkeleton();
    EXPECT_EQ(skeleton.getAnimationName(0), "up_down_11");
    EXPECT_EQ(skeleton.getAnimationName(1), "fast_flapping_11");
}

TEST_F(CharacterTest, WhatHasNoTrackOrNoQueueEntryDoesNothing) {
    const auto fire = staged(Fire::create());
    // The result is a track number, and -1 stands for no track.
    EXPECT_EQ(fire->playAnimationLoop("any", true), -1);
    EXPECT_EQ(fire->playAnimationLoop("other", true), -1);

    // With the blink not allowed to play always, the surprise leaves both idle tracks as they
    // were. Under the default the same call puts "eating_candy" on track 1.
    const auto fighter = staged(Fighter::create(false));
    fighter->showSurprise();
    // Nothing was queued, so this completion has no entry to finish and must change nothing.
    fighter->onAnimationCompletedOnTrack(2);
    EXPECT_THAT(tracksOf(*fighter), ElementsAre("idle_breathing", "blinking_happy_zupo", ""));

    const auto unloaded = Zupo::create();
    // The character was created but not initialised, and leaving the scene has to cope with that.
    unloaded->onBeforeExit();
    EXPECT_TRUE(unloaded->isVisible());
}

TEST_F(CharacterTest, AReactionWaitsForTheIdleCycleAndThenHandsItsDataBack) {
    const auto fighter = staged(Fighter::create());
    std::vector<int> told;
    const auto enqueue = [&](LifeStatus status, int data) {
        fighter->enqueueAnimationForEventWithLifeStatusWithTargetWithSelectorWithData(
            AnimationType::HealthReaction, status, &scene(), [&](RefCounted* box) { told.push_back(*unbox<int>(box)); },
            box(data));
    };
    // The order of the two calls matters: the second has no animation to play and reports at once,
    // so 2 is told before 1.
    enqueue(LifeStatus::Hurt, 1);
    enqueue(LifeStatus::BadlyHurt, 2);
    runFrames();
    EXPECT_THAT(told, ElementsAre(2)) << "there is no such reaction to wait for";
    EXPECT_EQ(tracksOf(*fighter)[2], "");

    // The jump starts when the breathing has finished its cycle. It then plays on track 2 with
    // track 0 empty, while the blink goes on.
    ASSERT_TRUE(runUntil([&] { return tracksOf(*fighter)[2] == "jump"; }));
    EXPECT_THAT(tracksOf(*fighter), ElementsAre("", "blinking_happy_zupo", "jump"));
    // Asserted rather than expected, because the next line reads the second element.
    ASSERT_TRUE(runUntil([&] { return told.size() == 2; }));
    EXPECT_EQ(told[1], 1);
    EXPECT_EQ(tracksOf(*fighter)[0], "idle_breathing");
}

TEST_F(CharacterTest, LosingHealthPlaysReactionsAndTheLastEndsTheIdling) {
    const auto fighter = staged(Fighter::create());
    // The hits add up to this number: 2 gives no reaction, 3 makes the fighter jump, and 10
    // finishes it.
    fighter->setShotsNeeded(10);
    fighter->showSurprise();
    EXPECT_EQ(tracksOf(*fighter)[1], "eating_candy");

    fighter->onShotHitWithImpact(2);
    EXPECT_EQ(tracksOf(*fighter)[2], "");
    fighter->onShotHitWithImpact(1);
    EXPECT_EQ(tracksOf(*fighter)[2], "jump");
    // Gives the jump time to end, so that track 2 is free for the last reaction.
    runSeconds(5);

    fighter->onShotHitWithImpact(7);
    EXPECT_FALSE(fighter->canMove());
    EXPECT_EQ(tracksOf(*fighter)[2], "dab6");
    runSeconds(10);
    // After the earlier reaction the breathing would return to track 0; after the last one it
    // stays away.
    EXPECT_EQ(tracksOf(*fighter)[0], "");
}

TEST_F(CharacterTest, AnimationEventsReachTheirListenersInALaterStep) {
    const auto fighter = staged(Fighter::create());
    const auto listener = Node::create();
    int heard = 0;
    // Listens for event 4, so the 3 raised below must not be heard.
    fighter->addEventListener({listener, [&](RefCounted*) { ++heard; }, 4, nullptr});
    fighter->onEventRaisedOnTrackEvent(0, 3);
    fighter->onEventRaisedOnTrackEvent(0, 4);
    EXPECT_EQ(heard, 0);
    // The first 4 is already on its way and still arrives after the removal. The second 4 finds no
    // listener, which leaves a count of one.
    fighter->removeEventListenersForTarget(listener.get());
    fighter->onEventRaisedOnTrackEvent(0, 4);
    runFrames(2);
    EXPECT_EQ(heard, 1);
}

TEST_F(CharacterTest, AReplacementTakesTheOthersPlace) {
    // Held weakly, since the replacement must also release the old character.
    const WeakPtr<Zupo> old = staged(Zupo::create());
    old->setPosition({30, 40});
    // An unusual order, so that the new root can have it only by taking it over.
    old->getRootNode()->setZOrder(9);
    const auto fighter = Fighter::create();
    fighter->replaceThisIconSizeContext(*old.get(), Context::Game);

    EXPECT_THAT(scene().getChildren(), ElementsAre(fighter->getRootNode()));
    EXPECT_EQ(fighter->getPosition(), Vec2(30, 40));
    EXPECT_EQ(fighter->getRootNode()->getZOrder(), 9);
    EXPECT_FALSE(old);
}

class PhoneCharacterTest : public CharacterTest {
protected:
    PhoneCharacterTest() : CharacterTest({.screen = host::Screen::Phone}) {}
};

TEST_F(PhoneCharacterTest, TheContextDecidesTheHeightWhateverTheScaleWasBefore) {
    const auto fighter = staged(Fighter::create());
    // One fighter goes through all cases in turn, so each scale is applied over the one before and
    // a leftover factor would show. Context::Game, for example, comes after Screen and must give
    // 121 * 618 / 768, about 97.4, without the 1.35.
    const std::pair<Context, float> cases[] = {
        {Context::Screen, 121 * 1.35f}, {Context::Game, 121}, {Context::Large, 165 * 1.35f}, {Context::Small, 100}};
    for (const auto& [context, height] : cases) {
        fighter->adjustScaleFor(context);
        EXPECT_NEAR(fighter->getCharacterNode()->getBoundingBox().size.height, height * 618 / 768, 0.01f);
    }
}

TEST_F(CharacterTest, ACharacterPlacedByItsFeetSinksALittleIntoTheGround) {
    const auto fighter = staged(Fighter::create());
    fighter->adjustScaleFor(Context::Game);
    fighter->setPosition({100, 50});
    EXPECT_EQ(fighter->getGroundPosition(), Vec2(100, 50));

    fighter->usesCentrePosition = false;
    fighter->setPosition({100, 50});
    // The position is the centre, half a height above the feet, less 768 / 160 = 4.8 for the
    // sinking. The origin still gives the point that was asked for.
    EXPECT_NEAR(fighter->getPosition().y, 50 + fighter->getScaledHeight() / 2 - 768 / 160.f, 0.01f);
    EXPECT_EQ(fighter->getOriginPosition(), Vec2(100, 50));
}

} // namespace
