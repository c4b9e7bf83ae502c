/*
 * Opens the level picker at a chosen level and checks the page, the background, the stars and what
 * a tap on a tile does. Progress is written to the student's records before the picker opens, or
 * while another scene covers it, because it takes its state from there. The tests therefore need a
 * student who is logged in, and the last one removes that student to see that the picker copes.
 */
#include "screens/picker/LevelPickerScene.h"

#include "data/FacadeFactory.h"
#include "level/backgrounds/LevelBackgroundLayer.h"
#include "presentation/widgets/CustomUIButton.h"
#include "presentation/widgets/PageControl.h"
#include "screens/ScreenTest.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

class LevelPickerTest : public ScreenTest {
protected:
    explicit LevelPickerTest(const host::Options& options = {}) : ScreenTest(options) {}

    void openAtLevel(int number) const {
        // Levels count from 1 and the list from 0, so level 27 is entry 26. The number must lie
        // within the student's records.
        progress->markAsCurrent(studentId, progress->fetchAllForStudent(studentId)[number - 1]->getEntityId());
        pushScene(LevelPickerScene::scene());
    }

    static int page() { return named<PageControl>("LevelPicker_PageControl").getCurrentPage(); }
    static std::string theme() { return named("LevelPicker").getChildByTag<LevelBackgroundLayer>(20)->getTheme(); }

    // Runs while the fixture is being constructed, so a student exists before a test opens the
    // picker.
    int studentId = logInStudent()->getEntityId();
    StudentLevelFacade* progress = FacadeFactory::getSharedStudentLevelFacadeInstance();
};

class PhoneLevelPickerTest : public LevelPickerTest {
protected:
    PhoneLevelPickerTest() : LevelPickerTest({.screen = host::Screen::Phone}) {}
};

TEST_F(LevelPickerTest, OpensAtTheCurrentLevelWhichSparkles) {
    openAtLevel(27);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(theme(), "2");
    EXPECT_LT(centreOf("level_27").distance({128 + 192, 307}), 0.1f);

    support::runSeconds(0.6f);
    EXPECT_TRUE(VantorelUtil::getEffectOnNode(&named("level_27")));
    EXPECT_FALSE(VantorelUtil::getEffectOnNode(&named("level_26")));
}

TEST_F(PhoneLevelPickerTest, TheWorldChangesEveryOtherPage) {
    // Two pages share a background here: page 1 gives 1 / 2 = 0 and page 2 gives 2 / 2 = 1,
    // rounded down.
    openAtLevel(7);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(theme(), "0");

    support::swipe({500, 100}, {400, 100});
    support::runSeconds(1.1f);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(theme(), "1");
}

TEST_F(LevelPickerTest, ShowsTheStarsWonWhileItWasCovered) {
    openAtLevel(1);
    pushScene(Scene::create());
    // Written while the picker is covered, so the stars can only appear if it looks again on its
    // return.
    progress->createStudentLevelEntry(studentId, 1, "COMPLETED", 5, 2);
    controller().popScene();
    support::runFrames();

    // Refreshing must replace the tile and not put a second one beside it. Two stars won leave one
    // of three blank.
    ASSERT_EQ(allNamed("level_1").size(), 1u);
    EXPECT_EQ(allNamed("star", named("level_1")).size(), 2u);
    EXPECT_EQ(allNamed("star_blank", named("level_1")).size(), 1u);
}

TEST_F(LevelPickerTest, ALockedTileIsSilent) {
    openAtLevel(1);
    // Drops whatever opening the picker has played, so that only the tap is judged.
    playedSounds.clear();
    tap("level_2");
    EXPECT_TRUE(shows("LevelPicker"));
    EXPECT_THAT(playedSounds, testing::IsEmpty());
}

TEST_F(LevelPickerTest, ClosesInsteadOfStartingALevelForAStudentWhoIsGone) {
    openAtLevel(1);
    // The tiles are still on the screen although their student no longer exists; a tap then closes
    // the picker and leaves the one scene beneath it.
    FacadeFactory::getSharedStudentFacadeInstance()->deleteStudentWithLogin("Ada");
    tap("level_1");
    EXPECT_EQ(controller().getSceneCount(), 1u);

    pushScene(LevelPickerScene::scene());
    // Turning a page without a student must work too, with no tiles to show.
    support::swipe({500, 100}, {400, 100});
    support::runSeconds(1.1f);
    EXPECT_FALSE(shows("level_1"));
}

} // namespace
