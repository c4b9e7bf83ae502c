/*
 * Shows a student's levels as pages of starred tiles over a background that changes with the page.
 * Entering the scene fetches the levels, builds a tile for each and scrolls to the page of the
 * current one; leaving removes the pages again. A tile carries a pointer to its level, which the
 * tap handler reads back to start it. The scroll override also swaps the theme, which keeps
 * background and page in step. The page size set in init drives the page, row and theme arithmetic
 * alike.
 */
#include "screens/picker/LevelPickerScene.h"

#include "data/FacadeFactory.h"
#include "engine/core/Controller.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "level/LevelProgressController.h"
#include "level/backgrounds/BridgingTheme.h"
#include "level/backgrounds/MansionTheme.h"
#include "presentation/widgets/CustomUIButton.h"
#include "screens/result/StarRule.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/settings/Session.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelColor.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int Columns = 5;
constexpr int LevelsPerTheme = 10;
constexpr int ThemeTag = 20;
constexpr float SparkleDelay = 0.5f;

/// On a phone, the largest at which two digits stay clear of the tile's badge.
int tileFontSize() {
    return VantorelUtil::unitToFontSize(VantorelUtil::isTablet() ? 1.2f / controller().getContentScaleFactor() : 0.84f);
}

// Gives a y coordinate, not an extent. In a window 600 high, a phone's single row sits at 300 and
// a tablet's two rows at 400 and 240.
float rowHeight(int row, Size window) {
    if (!VantorelUtil::isTablet())
        return window.height / 2;
    return window.height / (row == 0 ? 1.5f : 2.5f);
}

} // namespace

RefPtr<LevelPickerScene> LevelPickerScene::create() {
    return makeNode<LevelPickerScene>();
}

RefPtr<Scene> LevelPickerScene::scene() {
    auto scene = Scene::create();
    scene->addChild(create(), ScreenLayerZOrder, ScreenLayerTag);
    return scene;
}

bool LevelPickerScene::init() {
    PagedScreen::init();
    setName("LevelPicker");
    // Has to be set before onEnter: the tile and page arithmetic divides by it, and its initial
    // value is 0.
    levelsPerPage = VantorelUtil::isTablet() ? 2 * Columns : Columns;
    addPopupBackground(0);

    Button* handButton = setupHandButton();
    const Size margin = handButton->getScaledSize() * 0.6f;
    handButton->setPosition({margin.width, winSize.height - margin.height});
    handButton->setZOrder(HandButtonZOrder);

    addTitleZTag(getLocaleText_("str_levels"), TitleZOrder, TitleTag);
    return true;
}

void LevelPickerScene::onEnter() {
    PagedScreen::onEnter();
    playHomeMusic();
    addLevels();
    trackStage(SharedConstants::Tracker::LevelPicker);
    setUserInteractionEnabled(true);
}

void LevelPickerScene::onExit() {
    PagedScreen::onExit();
    removeLevels();
    TextureCache::instance().removeUnusedTextures();
}

void LevelPickerScene::onQuitClicked(Node*, TouchPhase phase) {
    // A touch reports several phases; acting on the first alone keeps the bleep and the quit from
    // running again when the finger lifts.
    if (phase != TouchPhase::Began)
        return;
    VantorelUtil::getSharedInstance()->playBleep();
    onActualQuit();
}

void LevelPickerScene::onActualQuit() {
    PagedScreen::onActualQuit();
    VantorelUtil::redirectToSourceAppIfExist();
}

void LevelPickerScene::addPopupBackground(int z) {
    // The sheet has to be loaded before the panel frame can be looked up by name.
    SpriteFrameCache::instance().addSheet(SharedPictures::ResultSheet);
    const auto panel = Sprite::createWithFrameName(SharedPictures::PanelFrame);
    stretchToSize(*panel, {winSize.width, 0.7f * winSize.height});
    panel->setPosition(winSize.centre());
    addChild(panel, z);
}

void LevelPickerScene::addLevels() {
    const auto levels = FacadeFactory::getSharedStudentLevelFacadeInstance()->fetchAllForStudent(
        Session::getSharedInstance()->getLoggedInStudentId());
    addPages({.name = "LevelPicker",
              .area = {0, 0, winSize.width, 0.9f * winSize.height},
              .dotsHeight = winSize.height / 10,
              .tiles = static_cast<int>(levels.size()),
              .tilesPerPage = levelsPerPage,
              .z = HandButtonZOrder - 1});

    int currentPage = 0;
    for (int index = 0; index < std::ssize(levels); ++index) {
        const auto tile = createTile(*levels[index], index);
        // The divisor must match the tilesPerPage given to addPages. With ten tiles a page, index
        // 9 is still on page 0 and index 10 opens page 1.
        addTile(tile, index / levelsPerPage);
        // If several levels report themselves as current, each is marked and the last decides the
        // page; if none does, page 0 is shown.
        if (levels[index]->isCurrentLevel()) {
            currentPage = index / levelsPerPage;
            markAsCurrent(tile);
        }
    }
    // Zero seconds takes the immediate branch of updateBackgroundTheme, so the first theme appears
    // without a delay. This runs even when the student has no levels.
    actualScrollToPercentage(percentOfPage(currentPage), 0);
}

RefPtr<CustomUIButton> LevelPickerScene::createTile(StudentLevelModel& level, int index) {
    const int unit = static_cast<int>(0.125f * winSize.width);
    // Index 17 on a tablet is slot 7 of its page, hence row 1. On a phone the slot stays below
    // Columns, so the row is 0.
    const int row = index % levelsPerPage / Columns;
    const std::string image = getLevelBackgroundImageColor(level) + ".png";
    const std::string number = std::to_string(index + 1);

    auto tile = CustomUIButton::create(image);
    tile->setName("level_" + number);
    // The unit is an eighth of the window's width, and columns stand 1.5 units apart. At a width
    // of 1024 the unit is 128 and the columns fall at 128, 320, 512, 704 and 896, evenly about the
    // middle.
    tile->setPosition(
        Vec2(static_cast<int>(unit + index % Columns * 1.5f * unit), static_cast<int>(rowHeight(row, winSize))));
    // The unit grows with the window's width, the room between the rows does not.
    const float width = std::min<float>(unit, 0.23f * winSize.height);
    // In a 2000 by 900 window the unit is 250 but the height allows 207, so the tile becomes 207
    // wide and about 310 high.
    tile->setBackgroundFrame({0, 0, width, 1.5f * width});
    // In the tile's own space, which is scaled with it.
    const Vec2 aboveStars{0, tile->getContentSize().height / 8};
    tile->setBackgroundImageForState(image, number, FontUtil::englishButtonFont(), tileFontSize(),
                                     VantorelColor::whiteColor(), VantorelColor::blackColor(), aboveStars,
                                     onTileTapped([this](CustomUIButton& tapped) { handleLevelSelected(tapped); }));
    // handleLevelSelected casts this back to a StudentLevelModel, so both places must agree on the
    // type.
    tile->setLocalUserData(&level);
    addStars(*tile, level);
    return tile;
}

// A level that is neither completed nor unstarted counts as reached but not cleared. The name
// comes without its extension, which createTile appends.
std::string LevelPickerScene::getLevelBackgroundImageColor(const StudentLevelModel& level) {
    if (level.isCompleted())
        return "cleared_level";
    return level.isNotStarted() ? "locked_level" : "not_cleared_level";
}

void LevelPickerScene::addStars(CustomUIButton& tile, const StudentLevelModel& level) {
    const Size size = tile.getContentSize();
    for (int index = 0; index < MostStars; ++index) {
        const bool won = index < level.getMaxNumberOfStars();
        const auto star = Sprite::createWithFrameName(won ? "star.png" : "star_blank.png");
        scaleToWidth(*star, size.width / 5);
        // The first three stars centre at 0.2, 0.5 and 0.8 of the tile's width. A fourth would
        // land at 1.1, outside the tile, so raising MostStars needs a new spacing.
        star->setPosition(size.at({(index * 1.5f + 1) / 5, 0.25f}));
        tile.addChild(star, 1, won ? "star" : "star_blank");
    }
}

void LevelPickerScene::markAsCurrent(const RefPtr<CustomUIButton>& tile) {
    // The callback holds its own reference, so the tile still exists when the delay ends even if
    // its page has been removed.
    scheduleOnce("MagicDustLevelIndicator", SparkleDelay, [tile] {
        const Size size = tile->getContentSize();
        VantorelUtil::applyStarsEffect(tile.get(), size, size.centre(), false);
    });
}

void LevelPickerScene::handleLevelSelected(CustomUIButton& tile) {
    auto* level = static_cast<StudentLevelModel*>(tile.getLocalUserData());
    auto* session = Session::getSharedInstance();
    // An unstarted level ignores taps, without even a bleep, unless a level tester is logged in.
    if (level->isNotStarted() && !session->isLevelTesterLogin())
        return;

    VantorelUtil::getSharedInstance()->playBleep();
    if (session->getLoggedInStudent())
        controller().pushScene(LevelProgressController::buildLevel(level));
    else
        controller().popScene();
}

void LevelPickerScene::actualScrollToPercentage(float percent, float seconds) {
    PagedScreen::actualScrollToPercentage(percent, seconds);
    updateBackgroundTheme(seconds);
}

void LevelPickerScene::updateBackgroundTheme(float seconds) {
    // An animated scroll swaps the theme at its halfway point: a scroll of 0.4 seconds swaps after
    // 0.2. The page is looked up when the swap happens, not when it is scheduled.
    if (seconds > 0)
        performSelectorWithObjectAfterDelay([this] { showThemeOfCurrentPage(); }, seconds / 2);
    else
        showThemeOfCurrentPage();
}

void LevelPickerScene::showThemeOfCurrentPage() {
    // Both kinds of theme share one tag, so removing by tag first leaves a single background in
    // place.
    removeChildByTag(ThemeTag);
    // The last slot of the page picks the theme, even if that slot has no tile. With five tiles a
    // page, page 1 ends at index 9 and gets theme 0, while page 2 ends at 14 and gets theme 1.
    const int lastLevelOfPage = levelsPerPage * (getCurrentScrollPage() + 1) - 1;
    const int theme = lastLevelOfPage / LevelsPerTheme;
    if (AppDetails::isPivotPuzzleApp())
        addChild(MansionTheme::create(theme), LevelBackgroundZOrder, ThemeTag);
    else
        addChild(BridgingTheme::create(theme), LevelBackgroundZOrder, ThemeTag);
}
