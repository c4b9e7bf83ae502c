/*
 * Checks that a level leaves nothing alive behind it, whatever was going on when it was left. A
 * census of weak pointers is taken while the level runs; after leaving, none of them may still
 * lead to an object, and the notifications looked at may have no observers. The remaining tests
 * cover an object that is deliberately kept, work put off until after a physics step, and a board
 * without a scene. Taking the census must come before leaving, since it walks the running scene.
 */
#include "engine/core/NotificationCenter.h"
#include "engine/core/WeakPtr.h"
#include "level/LevelEvents.h"
#include "level/physics/PhysicsUtil.h"
#include "puzzle/connectors/Connector.h"
#include "support/LevelTest.h"

#include <box2d/b2_world.h>

#include <typeinfo>

using namespace engine;
using namespace support;

namespace {

/// Remembers everything of the running level without keeping any of it alive.
class Census {
public:
    // The board and its configuration are added by hand because addTree follows child nodes only.
    Census(Node& scene, GameBoard& board) {
        add(&board);
        add(board.getLevelConfiguration());
        addTree(scene);
    }

    // Gives the type names of what is still alive, so that a failing test says which kind of
    // object leaked. The names come from typeid and may be mangled.
    std::vector<std::string> survivors() const {
        std::vector<std::string> kinds;
        for (const auto& each : members)
            if (const RefCounted* alive = each.get())
                kinds.emplace_back(typeid(*alive).name());
        return kinds;
    }

private:
    // Stores a weak pointer, since a strong one would itself keep the member alive and make each
    // check fail.
    void add(RefCounted* member) { members.emplace_back(member); }
    void addTree(Node& node) {
        add(&node);
        for (const auto& child : node.getChildren())
            addTree(*child);
    }

    std::vector<WeakPtr<RefCounted>> members;
};

// The block of 5 fits the gap and the 8 does not, so tests can choose between a right and a wrong
// answer. The power-up lies at cell 20, beyond the gap, where the player gets only once the gap is
// filled.
LevelMap busyBridge() {
    return LevelMap()
        .set("slicePower", "2")
        .set("joinPower", "2")
        .ground(0, 11)
        .gap(11, 5)
        .ground(16, 48)
        .block({20, 18}, 5)
        .block({20, 14}, 8)
        .powerUp({20, 9}, "slicePower");
}

class LevelLifetimeTest : public LevelTest {
protected:
    static void expectNothingLeftAfterLeaving() {
        const Census census(scene(), board());
        leaveLevel();
        EXPECT_THAT(census.survivors(), testing::IsEmpty());
        // A forgotten observer need not keep any object alive, so the census would miss it; hence
        // the separate count by name.
        for (const char* name : {LevelNotification::AfterPhysicsUpdate, LevelNotification::OnUpdate,
                                 LevelNotification::PlayerReachedExit, LevelNotification::PowerUpCountUpdated})
            EXPECT_EQ(notifications().countObservers(name), 0) << name;
        EXPECT_EQ(customEvents().countObservers(LevelEvent::BridgeBuilt), 0);
    }
};

TEST_F(LevelLifetimeTest, NothingOutlivesALevelWheneverItIsLeft) {
    const auto fillGap = [] { dragOnto(loose(5), first<Connector>()); };
    // Each moment gets a freshly opened level, so what one of them does cannot hide a leak in the
    // next.
    const std::vector<std::pair<const char*, std::function<void()>>> moments{
        {"while waiting", [] {}},
        {"in a drag", [] { press(onScreen(loose(5))); }},
        {"right after a cut",
         [] {
             swipe(onScreen({21, 16}), onScreen({21, 11}));
         }},
        {"right after a join", [] { dragOnto(loose(5), loose(8)); }},
        {"in the lightning", [] { dragOnto(loose(8), first<Connector>()); }},
        {"with a power-up in flight",
         [&] {
             fillGap();
             // Stops at 19 * 32 = 608 points, one cell short of where the power-up was placed.
             runUntil([] { return player().getPosition().x > 19 * 32; });
         }},
        {"with the finish still queued", [] { notifications().post(LevelNotification::PlayerReachedExit); }},
        {"on the result",
         [&] {
             fillGap();
             runUntil(isResultShowing);
         }},
    };
    for (const auto& [moment, play] : moments) {
        SCOPED_TRACE(moment);
        openLevelAndWait(Bridge, busyBridge());
        play();
        expectNothingLeftAfterLeaving();
        // Ends the press of the drag case, whose finger is still down when its level goes.
        // Otherwise it would carry over into the next round.
        lift({});
    }
}

TEST_F(LevelLifetimeTest, NorDoBeamsAndFiresWithAllThatIsJoinedToThem) {
    const LevelMap road = LevelMap().set("balloonPower", "3").set("blockSize", "5").ground(0, 48);
    // The left side hangs one of each kind: a block of 2, a frozen weight of 3 and a balloon of
    // -1. The map is copied because the shared road is used again below.
    openLevelAndWait(Balancing, LevelMap(road).connector(
                                    {14, 8}, {24, 8},
                                    {{"ctype", "BEAM_BALANCE"}, {"left_weight", "b2,3#,-1"}, {"right_weight", "9"}}));
    expectNothingLeftAfterLeaving();

    openLevel(FireWater,
              LevelMap(road).connector({20, 14}, {25, 14},
                                       {{"ctype", "HORIZONTAL_ADDITION_MOVING_FIRE"}, {"intensity", "3+4,5"}}));
    tap({3 * 32, 3 * 32});
    runFrames(2);
    // Makes sure that the tap really brought out a block of 5, so that there is a loose object
    // beside the fires when the level is left.
    ASSERT_THAT(looseValues(), testing::ElementsAre(5));
    expectNothingLeftAfterLeaving();
}

TEST_F(LevelLifetimeTest, AnObjectThatIsKeptKeepsItsWorldInWhichTheOthersLeaveNoTrace) {
    openLevelAndWait(Bridge, busyBridge());
    const RefPtr<UserInputObject> kept = &loose(5);
    leaveLevel();

    // The kept object holds on to its world, but the bodies of all other level objects must be
    // gone from it. The step that follows would run into anything left dangling.
    EXPECT_THAT(PhysicsUtil::findObjects<LevelObject>(kept->getWorld()), testing::ElementsAre(kept.get()));
    PhysicsUtil::stepWorld(kept->getWorld());
    kept->deletePhysicsObject();
}

TEST_F(LevelLifetimeTest, WorkAfterTheStepRunsOnceOutsideItAndOnlyTheLatest) {
    openLevelAndWait(Bridge, busyBridge());
    std::vector<std::string> done;
    loose(5).afterPhysicsStep([&] { done.emplace_back("replaced"); });
    // Replaces the work queued just above for the same object. IsLocked is true while Box2D is
    // stepping, when bodies may not be created or destroyed, so "after" shows that the work ran
    // outside the step.
    loose(5).afterPhysicsStep([&] { done.emplace_back(configuration().getWorld().IsLocked() ? "inside" : "after"); });
    loose(8).afterPhysicsStep([&] { done.emplace_back("gone"); });
    // Removing the object must drop its queued work. Three frames are run so that work repeated on
    // each step would show up more than once.
    loose(8).removeFromLevel();
    runFrames(3);
    EXPECT_THAT(done, testing::ElementsAre("after"));
}

TEST_F(LevelLifetimeTest, ABoardsWorldNeverSleepsEvenWithoutALevelLayer) {
    const auto challengeBoard = GameBoard::create(prepareLevel(Balancing, "").get());
    // Where sleeping is allowed, Box2D stops simulating bodies at rest until something wakes them.
    // The setting must therefore come with the board's own world and not with the layer that shows
    // it.
    EXPECT_FALSE(challengeBoard->getLevelConfiguration()->getWorld().GetAllowSleeping());
}

} // namespace
