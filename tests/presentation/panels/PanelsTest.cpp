/*
 * Checks the pause menu over a level and the settings panel of the home screen. Most tests build a
 * stack of three scenes, open the menu by button, back key or notification, and tap buttons by
 * name. They then read the number of menus and scenes and whether the controller is paused.
 * Restarting is tested with a real level, and the settings panel with a home layer in the scene
 * beneath it.
 */
#include "data/models/StudentModel.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "presentation/panels/ButtonsPanelScene.h"
#include "presentation/panels/ControlsLayer.h"
#include "shell/NodeTags.h"
#include "shell/app/BackKey.h"
#include "shell/settings/Session.h"
#include "shell/util/VantorelUtil.h"
#include "support/LevelTest.h"
#include "support/Nodes.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;

namespace {

// A switch that is on has the Normal style. The name must belong to a Button, since a failed cast
// to a reference throws.
bool showsOn(const char* toggle) {
    const auto& button = dynamic_cast<Button&>(*findDescendant(*controller().getRunningScene(), toggle));
    return button.getBrightStyle() == Button::BrightStyle::Normal;
}

/// A root, a picker, and above them a scene with a level's place and its controls.
class PauseMenuTest : public GameTest {
protected:
    PauseMenuTest() {
        loadSpriteSheets();
        logInStudent();
        pushScene(Scene::create());
        pushScene(Scene::create());
        // Stands in for the level's board, which is found by this tag.
        scene().addChild(Node::create(), 0, GameBoardTag);
        controls = show(ControlsLayer::create());
    }
    void TearDown() override {
        // Tolerates other asset problems and fails just on those that mention an image file.
        EXPECT_THAT(assetProblems, testing::Not(testing::Contains(testing::HasSubstr(".png"))));
    }

    static std::size_t menus() { return scene().getChildrenOfType<ButtonsPanelScene>().size(); }
    static void autoPause() { notifications().post("trigger_autopause"); }

    // Weak, so that a test can see whether the layer goes with its scene.
    WeakPtr<ControlsLayer> controls;
};

TEST_F(PauseMenuTest, OpensOnceAndResumeClosesIt) {
    tapNamed("pause");
    // The menu is already open, so neither this tap nor the notification may add another.
    tapNamed("pause");
    autoPause();
    EXPECT_EQ(menus(), 1u);
    EXPECT_TRUE(controller().isPaused());

    tapNamed("play");
    EXPECT_EQ(menus(), 0u);
    EXPECT_FALSE(controller().isPaused());
}

TEST_F(PauseMenuTest, TheBackKeyOpensAndClosesIt) {
    handleReleasedKey(Key::Enter);
    EXPECT_EQ(menus(), 0u);
    handleReleasedKey(Key::Back);
    EXPECT_EQ(menus(), 1u);
    handleReleasedKey(Key::Back);
    runFrames();
    EXPECT_EQ(menus(), 0u);
    // Still three, so the second press closed the menu without leaving the level too.
    EXPECT_EQ(controller().getSceneCount(), 3u);
}

TEST_F(PauseMenuTest, StaysShutOnceTheLevelHasEndedOrIsLeaving) {
    // Switched-off interaction is how the controls show that the level has ended.
    controls->setUserInteractionEnabled(false);
    autoPause();
    tapNamed("pause");
    EXPECT_FALSE(controller().isPaused());

    controls->setUserInteractionEnabled(true);
    // No frame runs between the replacement and the notification, so the pause request comes in
    // the middle of the change.
    controller().replaceScene(Scene::create());
    autoPause();
    EXPECT_FALSE(controller().isPaused());
}

TEST_F(PauseMenuTest, KeepsTouchesFromTheLevel) {
    bool touched = false;
    const auto block = show(Button::createWithFrames("play.png"));
    // Lies beneath the menu at the very point that is tapped.
    block->setPosition({100, 100});
    block->setTouchCallback([&](Widget&, TouchPhase) { touched = true; });
    autoPause();
    tap({100, 100});
    EXPECT_FALSE(touched);
}

TEST_F(PauseMenuTest, TheSwitchesShowAndChangeTheirOwnSetting) {
    autoPause();
    tapNamed("music");
    EXPECT_FALSE(showsOn("music"));
    EXPECT_FALSE(VantorelUtil::getSharedInstance()->isMusicEnabled());
    tapNamed("play");

    // Opens a new menu, which has to read the stored setting: music is off by now and sound
    // untouched.
    autoPause();
    EXPECT_FALSE(showsOn("music"));
    EXPECT_TRUE(showsOn("sound"));
    tapNamed("sound");
    tapNamed("music");
    EXPECT_TRUE(showsOn("music"));
    EXPECT_FALSE(VantorelUtil::getSharedInstance()->isSoundEnabled());
}

TEST_F(PauseMenuTest, ExitReturnsToThePickerAndLeavesNothingBehind) {
    autoPause();
    const WeakPtr<Node> menu = scene().getChildByTag(PauseMenuTag);
    tapNamed("exit");
    runFrames(3);
    // The level's scene has gone from the three, which leaves the root and the picker.
    EXPECT_EQ(controller().getSceneCount(), 2u);
    EXPECT_FALSE(controller().isPaused());
    EXPECT_FALSE(controls);
    EXPECT_FALSE(menu);
}

TEST_F(PauseMenuTest, RestartWithoutACurrentLevelReturnsToTheRoot) {
    // The fixture has already logged a student in, so that session ends before the stranger's
    // begins.
    Session::getSharedInstance()->terminateSession();
    const auto stranger = StudentModel::create();
    stranger->setEntityId(999);
    Session::getSharedInstance()->beginSessionFor(stranger.get());
    autoPause();
    tapNamed("restart");
    EXPECT_EQ(controller().getSceneCount(), 1u);
    EXPECT_FALSE(controller().isPaused());
}

TEST_F(PauseMenuTest, ResumeWithNobodyLoggedInReturnsToTheRoot) {
    Session::getSharedInstance()->terminateSession();
    autoPause();
    tapNamed("play");
    // From three scenes down to one: the picker goes as well as the level.
    EXPECT_EQ(controller().getSceneCount(), 1u);
    EXPECT_FALSE(controller().isPaused());
}

TEST_F(PauseMenuTest, TheSwitchesStandBeneathResumeAndExit) {
    autoPause();
    // 128 + 204.8 = 332.8, which puts the outer buttons at 179.2 and 844.8 around the middle at
    // 512. The rows stand at two thirds and one third of the height of 768.
    const float sideways = 768 / 6.f + 1024 / 5.f;
    const std::pair<const char*, Vec2> places[] = {{"play", {512, 512}},
                                                   {"restart", {512 - sideways, 512}},
                                                   {"exit", {512 + sideways, 512}},
                                                   {"music", {512, 256}},
                                                   {"sound", {512 + sideways, 256}}};
    for (const auto& [name, place] : places) {
        const Node& button = *findDescendant(scene(), name);
        // A caption is a sibling of its button, found by the button's tag plus a fixed offset.
        const Node& caption = *button.getParent()->getChildByTag(button.getTag() + ButtonLabelTagOffset);
        EXPECT_NEAR(button.getPosition().distance(place), 0, 0.01f) << name;
        EXPECT_NEAR(caption.getPosition().distance(place - Vec2{0, 128}), 0, 0.01f) << name;
    }
}

TEST_F(PauseMenuTest, ASecondTitleReplacesTheFirst) {
    controls->addTitle("One");
    controls->addTitle("Two");
    const auto titles = controls->getChildrenOfType<Label>();
    // Asserted, because the next line reads the first element.
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0]->getString(), "Two");
}

using RestartTest = LevelTest;

TEST_F(RestartTest, PutsAFreshAttemptInPlaceOfTheRunningOne) {
    // The gap starts at 14 and is 5 wide, so the second ground begins at 19.
    openLevel("BRIDGE", LevelMap().ground(0, 14).gap(14, 5).ground(19, 48));
    const WeakPtr<Scene> firstAttempt = &scene();
    const std::size_t scenes = controller().getSceneCount();
    tapNamed("pause");
    tapNamed("restart");
    runSeconds(0.5f);
    EXPECT_FALSE(firstAttempt);
    // An unchanged count shows that the new attempt replaced the old scene and was not pushed on
    // top of it.
    EXPECT_EQ(controller().getSceneCount(), scenes);
    EXPECT_NE(scene().getChildByName(ControlsLayerName), nullptr);
    EXPECT_FALSE(controller().isPaused());
}

using SettingsPanelTest = GameTest;

TEST_F(SettingsPanelTest, BackClosesFirstTheLanguagesAndThenThePanel) {
    loadSpriteSheets();
    logInStudent();
    // Shown before the next scene is pushed, so it lies beneath the panel and runs again once that
    // scene is popped.
    const auto home = show(makeNode<VantorelLayerBase>());
    pushScene(Scene::create());
    const auto panel = ButtonsPanelScene::create();
    panel->setupForHome({.language = [&](Node* sender) { home->onLanguageClicked(sender); }}, home.get());
    scene().addChild(panel, SettingsPanelZOrder, SettingsPanelTag);

    tapNamed("language_icon");
    EXPECT_TRUE(panel->isLanguagePanelShown());
    EXPECT_FALSE(findDescendant(*panel, "music")->isShown());

    // The first press closes just the languages and uncovers the switches; the second leaves the
    // scene.
    tapNamed("back");
    runFrames(3);
    EXPECT_FALSE(panel->isLanguagePanelShown());
    EXPECT_TRUE(findDescendant(*panel, "music")->isShown());

    tapNamed("back");
    runFrames(3);
    EXPECT_TRUE(home->isRunning());
}

} // namespace
