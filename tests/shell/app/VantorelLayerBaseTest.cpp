/*
 * Checks what the base layer gives its screens: touch handling, backgrounds, popups, standard
 * buttons, ways out, and the store and rating flows behind a parental gate. The fixture keeps one
 * screen at the bottom, and tests push further ones over it. Leaving correctly means that this
 * first screen runs again, while leaving twice would remove it as well. A gate is either closed by
 * its exit button or passed by tapping the digits it spells out, and `openedUrls()` tells whether
 * the store was reached.
 */
#include "shell/app/VantorelLayerBase.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "presentation/widgets/IconWithText.h"
#include "screens/gate/BaseParentalGateScene.h"
#include "services/rating/EventLoggerCallback.h"
#include "shell/SharedConstants.h"
#include "support/GameTest.h"
#include "support/Nodes.h"
#include "support/NumberWords.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Screen : VantorelLayerBase {
    // Returning false leaves the touch unclaimed after counting it.
    bool touchBeganWithEvent(const Touch&) override {
        ++touches;
        return false;
    }

    int touches = 0;
};

class VantorelLayerBaseTest : public GameTest {
protected:
    VantorelLayerBaseTest() {
        loadSpriteSheets();
        logInStudent();
    }

    static RefPtr<Screen> pushScreen() {
        pushScene(Scene::create());
        return show(makeNode<Screen>());
    }

    // `at(0)` throws when no gate is showing, so a test fails here instead of using a bad pointer.
    static BaseParentalGateScene& gate() { return *scene().getChildrenOfType<BaseParentalGateScene>().at(0); }

    // The gate shows its digits as words. They are read from the label, and the matching keys,
    // such as "key_7", are tapped in the same order; time has to run before and after for the gate
    // to follow.
    static void passGate() {
        runSeconds(0.5f);
        const std::string words = gate().getChildByName<Label>("words")->getString();
        for (const int digit : digitsSpelledIn(words))
            tap(gate().getChildByName<IconWithText>("key_" + std::to_string(digit))->position());
        runSeconds(0.5f);
    }

    // This initialiser runs before the constructor's body, so the first screen is shown before the
    // sprite sheets are loaded and the student is logged in. Later screens have both.
    RefPtr<Screen> screen = pushScreen();
};

TEST_F(VantorelLayerBaseTest, HearsEachTouchOnceUntilItIsCovered) {
    screen->setUserInteractionEnabled(true);
    // Enabling twice must not register the screen twice, or the single tap would count as two.
    screen->setUserInteractionEnabled(true);
    tap({10, 10});
    bool called = false;
    screen->performSelectorWithObjectAfterDelay([&] { called = true; }, 0.5f);

    // Covering the screen hides the next tap from it and drops the pending action. The full second
    // after the return would be long enough for the action to run if it had survived.
    pushScreen();
    tap({10, 10});
    controller().popScene();
    runSeconds(1);
    EXPECT_EQ(screen->touches, 1);
    EXPECT_FALSE(called);
}

TEST_F(VantorelLayerBaseTest, SwitchesBackOnOnlyWhatItSwitchedOff) {
    const auto other = show(makeNode<Screen>());
    const Button* button = other->setupHandButton();
    const IconWithText* icon = other->setupOkButton({});
    // `other` is left switched off on purpose: it must still be off after the re-enabling,
    // although its button and icon come back on.
    screen->setUserInteractionEnabled(true);
    const auto states = [&] {
        return std::vector{screen->getUserInteractionEnabled(), other->getUserInteractionEnabled(),
                           button->isTouchEnabled(), icon->getUserInteractionEnabled()};
    };

    screen->disableTouches(&scene());
    EXPECT_THAT(states(), ElementsAre(false, false, false, false));
    screen->reEnableDisabledTouches();
    EXPECT_THAT(states(), ElementsAre(true, false, true, true));
}

TEST_F(VantorelLayerBaseTest, FitsItsOneBackgroundToTheWindowByMode) {
    // The picture is square.
    const std::pair<BackgroundMode, Size> cases[] = {{BackgroundMode::Cover, {1024, 1024}},
                                                     {BackgroundMode::Stretch, {1024, 768}},
                                                     {BackgroundMode::Fit, {768, 768}},
                                                     {BackgroundMode::FitWidth, {1024, 1024}}};
    for (const auto& [mode, size] : cases) {
        screen->setupBackgroundMode("icon.png", mode);
        const Rect box = screen->getBackground()->getBoundingBox();
        EXPECT_NEAR(box.size.width, size.width, 0.01f);
        EXPECT_NEAR(box.size.height, size.height, 0.01f);
        EXPECT_LT(box.centre().distance({512, 384}), 0.01f);
    }
    // Four setups leave one child, as a new background takes the place of the old one.
    EXPECT_EQ(screen->getChildren().size(), 1u);
}

TEST_F(VantorelLayerBaseTest, ATouchOnTheMaskClosesAPopup) {
    const auto contents = Node::create();
    screen->addChild(contents);
    screen->pinPopupContents2BackgroundButtonPosition({contents});
    // The corner lies away from the contents, so the tap reaches the mask; the contents and the
    // mask then go together.
    tap({1020, 5});
    EXPECT_THAT(screen->getChildren(), IsEmpty());
}

TEST_F(VantorelLayerBaseTest, EachWayOutLeavesOneScreenEvenWhenUsedTwiceAtOnce) {
    const auto expectOneLeft = [&](const std::function<void(Screen&)>& leave) {
        // The weak pointer does not keep the pushed screen alive, so it turns null once the scene
        // has gone and nothing else holds the screen.
        const WeakPtr<Screen> top = pushScreen();
        top->addExitButton({500, 400});
        leave(*top.get());
        // The second call comes before any frame has run, while the first exit is still under way,
        // and must not remove the screen below.
        leave(*top.get());
        runFrames(3);
        EXPECT_TRUE(screen->isRunning());
        EXPECT_FALSE(top) << "the screen has leaked";
    };
    expectOneLeft([](Screen& top) { top.onQuitClicked(nullptr, TouchPhase::Began); });
    expectOneLeft([](Screen& top) { top.handleExitButtonClicked(); });
}

TEST_F(VantorelLayerBaseTest, TheStandardButtonsLeaveTheScreen) {
    pushScreen()->setupHandButton();
    tapNamed("back");
    // Every round pushes one screen and leaves by one button, so a button that left twice or not
    // at all would show in the final check.
    pushScreen()->addBackButton();
    tap({72, 768 - 72});
    pushScreen()->addExitButton({500, 400});
    tap({500, 400});
    runFrames(3);
    EXPECT_TRUE(screen->isRunning());
    EXPECT_THAT(assetProblems, testing::Not(testing::Contains(testing::HasSubstr(".png"))));
}

TEST_F(VantorelLayerBaseTest, QuittingTheOnlySceneShowsHome) {
    // With a single scene there is nothing to go back to, so quitting must put Home in its place
    // and not empty the stack.
    controller().popToRootScene();
    runFrames();
    show(makeNode<Screen>())->onQuitClickedCallback();
    runFrames(3);
    EXPECT_EQ(controller().getSceneCount(), 1u);
    EXPECT_NE(scene().getChildByName(SharedConstants::HomeLayerName), nullptr);
}

TEST_F(VantorelLayerBaseTest, TheStoreOpensOnlyThroughOneGate) {
    screen->showStoreDialog("Test", false);
    // The second request finds the gate open and must not stack another on it.
    screen->showStoreDialog("Test", false);
    EXPECT_EQ(scene().getChildrenOfType<BaseParentalGateScene>().size(), 1u);
    EXPECT_FALSE(screen->getUserInteractionEnabled());
    // Closing the gate gives the touches back to the screen but opens no store.
    gate().handleExitButtonClicked();
    EXPECT_TRUE(screen->getUserInteractionEnabled());
    EXPECT_THAT(openedUrls(), IsEmpty());

    screen->showStoreDialog("Test", false);
    passGate();
    EXPECT_TRUE(screen->getUserInteractionEnabled());
    EXPECT_THAT(openedUrls(), ElementsAre(testing::StartsWith("market://details?id=")));
}

TEST_F(VantorelLayerBaseTest, TheRatingFlowCompletesOnceWhetherOrNotItsGateIsPassed) {
    using vantorel::rating::EventLoggerCallback;
    int completions = 0;
    EventLoggerCallback::getInstance([&] { ++completions; })->navigateToAppStoreForRating();
    // Giving up at the gate also completes the flow, or a caller waiting for the callback would be
    // stuck.
    gate().handleExitButtonClicked();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(openedUrls(), IsEmpty());

    EventLoggerCallback::getInstance([&] { ++completions; })->navigateToAppStoreForRating();
    passGate();
    // A repeated finish must not run the callback again, so the total stays at 2: one for each
    // flow.
    EventLoggerCallback::getInstance()->onParentalGateFinished();
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(openedUrls(), ElementsAre(testing::StartsWith("market://details?id=")));
    EXPECT_TRUE(screen->isRunning());
}

TEST_F(VantorelLayerBaseTest, TheRatingPromptCarriesOnAfterEitherAnswer) {
    int carriedOn = 0;
    const auto answerPrompt = [&](std::size_t button) {
        screen->showRatingPromptWithSelector(screen.get(), [&] { ++carriedOn; });
        runSeconds(0.5f);
        answerAlert(button);
        runSeconds(0.5f);
    };
    // This answer carries on at once and shows no gate.
    answerPrompt(1);
    EXPECT_EQ(carriedOn, 1);

    // This answer leads to the gate first, so the count stays at 1 until the gate is passed and
    // then becomes 2, with one address opened.
    answerPrompt(0);
    EXPECT_EQ(carriedOn, 1);
    passGate();
    runFrames(2);
    EXPECT_EQ(carriedOn, 2);
    EXPECT_EQ(openedUrls().size(), 1u);
}

} // namespace
