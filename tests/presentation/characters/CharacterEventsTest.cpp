/*
 * Checks how an event travels between two characters, how a context chooses the opponent, and when
 * a periodic power acts. Characters join both the scene and one shared context, and small handlers
 * record what reaches them. The tests raise events, let frames or seconds pass, and compare the
 * records.
 */
#include "presentation/characters/Zupo.h"
#include "presentation/characters/events/BasePeriodicActionEventHandler.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

constexpr EventType Attack = 2;
constexpr EventType Wound = 7;

/// Answers an attack of its own character by wounding the other.
struct Sword : BaseEventHandler {
    // Type 4 is left out, so the first test can send it and expect no trace.
    Sword() { setApplicableEvents({Attack, Wound}); }

    void applyOnEventWithContext(const VantorelEvent& event, EventContext& context) override {
        own.push_back(event.type);
        if (event.type == Attack)
            raiseEventOnOtherCharacterWithParentEventWithContextWithData(Wound, event, context, nullptr);
    }
    void applyOnEventRaisedByOtherCharacterWithContext(const VantorelEvent& event, EventContext&) override {
        others.push_back(event.type);
    }

    std::vector<EventType> own;
    std::vector<EventType> others;
};

struct EveryThirdEvent : BasePeriodicActionEventHandler {
    int getWaitTimeoutLhs(const EventContext&) const override { return 3; }
    void onPerformPeriodicActionWithContext(const VantorelEvent&, EventContext&) override { ++actions; }

    int actions = 0;
};

class CharacterEventsTest : public GameTest {
protected:
    // The scene keeps the player alive, so a caller may drop the returned pointer.
    RefPtr<Zupo> join(Vec2 position = {}) {
        auto player = Zupo::create();
        player->setPosition(position);
        player->addToParentZ(&scene(), 0);
        context->addPlayer(player.get());
        return player;
    }

    RefPtr<BaseEventContext> context = makeRef<BaseEventContext>();
};

TEST_F(CharacterEventsTest, AnEventReachesBothSidesAndItsFollowUpCallsBack) {
    const auto hero = join();
    const auto villain = join();
    context->setGoodCharacter(hero.get());
    const auto herosSword = makeRef<Sword>();
    const auto villainsSword = makeRef<Sword>();
    hero->addPower(herosSword);
    villain->addPower(villainsSword);

    const SkeletonCharacter* wounded = nullptr;
    const auto onWound = [&](const VantorelEvent& event, EventContext&) { wounded = event.target.get(); };
    // The hero's sword sees the Attack as its own and raises a Wound on the villain. Each sword
    // then has one event of its own and one of the other's, and the callback finds the villain as
    // the Wound's target.
    hero->performActionsOnEventWithContext({Attack, nullptr, hero, &scene(), onWound, Wound}, *context);
    hero->performActionsOnEventWithContext({.type = 4, .target = hero}, *context);
    // With propagation off a second Attack must leave no entry, or the lists below would hold two.
    hero->setIsEventPropogationEnabled(false);
    hero->performActionsOnEventWithContext({.type = Attack, .target = hero}, *context);
    runFrames();

    EXPECT_THAT(herosSword->own, ElementsAre(Attack));
    EXPECT_THAT(herosSword->others, ElementsAre(Wound));
    EXPECT_THAT(villainsSword->own, ElementsAre(Wound));
    EXPECT_THAT(villainsSword->others, ElementsAre(Attack));
    EXPECT_EQ(wounded, villain.get());
}

TEST_F(CharacterEventsTest, TheOpponentIsTheNearestLivingPlayerIfThereIsOne) {
    EXPECT_EQ(context->getBadCharacter(), nullptr);
    const auto hero = join();
    context->setGoodCharacter(hero.get());
    EXPECT_EQ(context->getBadCharacter(), nullptr);

    join({300, 0});
    // At 100 this player is closer than the one at 200, but a dead player does not count as an
    // opponent.
    join({100, 0})->setIsDead(true);
    const auto nearest = join({200, 0});
    EXPECT_EQ(context->getBadCharacter(), nearest.get());
}

TEST_F(CharacterEventsTest, APeriodicPowerActsOnceHalfASecondAfterItsCountRunsOut) {
    const auto hero = join();
    const auto power = makeRef<EveryThirdEvent>();
    const auto raise = [&](std::initializer_list<EventType> types, float thenSeconds) {
        for (const EventType type : types)
            power->applyOnEventWithContext({.type = type, .target = hero}, *context);
        runSeconds(thenSeconds);
        return power->actions;
    };
    // Two 2s come before the 4 and two after it. Together they would exceed the wait of 3, yet a
    // whole second brings no action.
    EXPECT_EQ(raise({2, 3, 2, 4, 2, 3, 2}, 1), 0) << "the 4 started the count again";
    // These two complete the count. The action is still missing after 0.4 seconds and there after
    // 0.6, which brackets the half second.
    EXPECT_EQ(raise({2, 2}, 0.4f), 0);
    EXPECT_EQ(raise({}, 0.2f), 1);
    // Five more 2s exceed the wait again, but the total stays at one action.
    EXPECT_EQ(raise({2, 2, 2, 2, 2}, 1), 1);
}

} // namespace
