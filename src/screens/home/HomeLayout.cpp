/*
 * Builds what the main menu shows: landscape, figure, title, welcome line, corner buttons and the
 * play button. Places are worked out from the window size, with y growing upwards, and most of the
 * upper and right-hand controls line up with the corner that addSelectPlayerImage() returns. Icon
 * buttons all come from createIcon(), which scales them, adds them to Home and starts their fade;
 * the callers then bind the handler and, where needed, move the button. Some steps look up nodes
 * added by earlier ones, so the calling order in Home.cpp matters.
 */
#include "screens/home/Home.h"

#include "data/models/StudentModel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "presentation/characters/Zupo.h"
#include "presentation/effects/VantorelFadeTo.h"
#include "screens/home/HomePictures.h"
#include "shell/SharedPictures.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto TitlePath = "Game-Assets/image/vantorel/login/backgrounds/title.png";
constexpr auto LandName = "land";

// Tags must differ among Home's children, WelcomeLabelTag included, since the link and the welcome
// line are found or removed by tag.
constexpr int PlayButtonTag = 5544;
constexpr int ChangePlayerTag = 91;
constexpr int GrownUpsButtonTag = 0;
constexpr int PrivacyLinkTag = 9999;
constexpr int SettingsButtonTag = 5580;

constexpr int ControlsZOrder = 2;
// The nozzle lies behind the figure, and the play button in front of both.
constexpr int NozzleZOrder = 9;
constexpr int FigureZOrder = 10;
constexpr int PlayButtonZOrder = 11;

bool isEnglish() {
    return LocalizationSystem::sharedLocalSystem()->isEnglishCurrentLanguage();
}

// In English the title becomes a tenth of the window's height: 400 high in a 768 high window gives
// 76.8 / 400 = 0.192. On a tablet in another language it keeps its own size if it is no wider than
// window.width / 1.2. Elsewhere the tenth applies again, but the two apps named here never enlarge
// the picture: at 50 high the ratio would be 1.536, and they use 1.
float titleScale(Size title, Size window) {
    const float tenthOfHeight = ratio(window.height / 10, title.height);
    if (isEnglish())
        return tenthOfHeight;
    if (VantorelUtil::isTablet())
        return title.width > window.width / 1.2f ? window.height / 1.2f / title.width : 1;
    return AppDetails::isTallyArchesApp() || AppDetails::isSumLanternApp() ? std::min(tenthOfHeight, 1.f)
                                                                           : tenthOfHeight;
}

int welcomeFontSize() {
    if (isEnglish())
        return FontUtil::largeFontSize();
    const float factor = AppDetails::isSumLanternApp() && !VantorelUtil::isTablet() ? 0.65f : 0.8f;
    // The cast drops the fraction, so a large size of 50 with the factor 0.65 gives 32.
    return static_cast<int>(FontUtil::largeFontSize() * factor);
}

} // namespace

void Home::setupBackground() {
    setupBackgroundMode(HomePictures::Background, BackgroundMode::Cover);
    const auto land = Sprite::create(HomePictures::Land);
    scaleToWidth(*land, winSize.width);
    // Half the scaled height puts the lower edge of the land on the lower edge of the window. The
    // scale must therefore be set first.
    land->setPosition({winSize.width / 2, land->getScaledSize().height / 2});
    addChild(land, 0, LandName);
}

// Gives the middle of the land, not its top edge. It needs setupBackground() to have run, since
// the land is found by name.
Vec2 Home::getLandPosition() const {
    return getChildByName(LandName)->getPosition();
}

void Home::buildZupoAnimations(Vec2 landPosition) {
    zupo = Zupo::create();
    zupo->initCharacter(Zupo::Pugg);
    zupo->addToParentZ(this, FigureZOrder);
    zupo->adjustScaleFor(Context::Screen);
    Node* figure = zupo->getCharacterNode();
    // Doubles the scale that adjustScaleFor() has just set. It has to happen before the figure's
    // height is read for its position.
    figure->setScale(figure->getScale() * 2);

    const bool hasNozzle = AppDetails::isSumLanternApp();
    // The feet end up at the middle of the land: with the land's centre at 150 and a figure 200
    // high, the figure's centre is at 250 and its lower edge at 150. With a nozzle it stands a
    // little further left.
    zupo->setPosition({winSize.width / (hasNozzle ? 4.5f : 4), landPosition.y + figure->getScaledSize().height / 2});
    zupo->stopOtherAnimationsAndStartLoop(Zupo::IdleAnimation, true);

    if (hasNozzle) {
        const auto nozzle = Sprite::create(SharedPictures::WaterNozzle);
        nozzle->setRotation(-90);
        // Half the bounding box added to the figure's centre is its upper right corner.
        nozzle->setPosition(zupo->getPosition() + figure->getBoundingBox().size.centre());
        addChild(nozzle, NozzleZOrder);
    }
}

void Home::addTitle(Vec2 corner) {
    const auto title = Sprite::create(getLocaleFileName(TitlePath));
    title->setScale(titleScale(title->getContentSize(), winSize));
    // The centre lies a quarter of the title's height below the corner, so the scale has to be
    // final. In a 768 high window the corner is at 691, and a title 76.8 high is centred at 671.8.
    title->setPosition({winSize.width / 2, corner.y - title->getScaledSize().height / 4});
    addChild(title, FigureZOrder, "title");
}

void Home::addWelcomeLabel(const StudentModel& student) {
    const auto label =
        createOutlinedLabel(formatLocaleText("str_welcome", {getDisplayStudentName(student.getFirstname())}),
                            FontUtil::pixelFontName(), welcomeFontSize(), VantorelUtil::isTablet() ? 2 : 1,
                            AppDetails::isPivotPuzzleApp() ? Color::White : Color::Black);
    label->setName("welcome");
    label->setPosition(winSize.at({0.5f, 0.75f}));
    // Cutting the name limits the letters but not the width of the translated sentence around it,
    // so the finished label is fitted to the window as well.
    shrinkToWidth(*label, 0.7f * winSize.width);
    addChild(label, ControlsZOrder, WelcomeLabelTag);
}

Vec2 Home::addSelectPlayerImage() {
    // Rounded down to whole units: a 1024 x 768 window gives (921, 691).
    const Vec2 corner(static_cast<int>(0.9f * winSize.width), static_cast<int>(0.9f * winSize.height));
    addCornerButton("change_player", corner, ChangePlayerTag, &Home::selectUserPopupIsTouchStarted);
    return corner;
}

void Home::addReportsImageWithReference(Vec2 corner) {
    // The same distance from the left edge as the corner has from the right: 1024 - 921 = 103.
    addCornerButton("parent_section", {winSize.width - corner.x, corner.y}, GrownUpsButtonTag,
                    &Home::showReportsIsTouchStarted);
}

void Home::addPrivacyPolicyLink(Vec2 corner) {
    const auto label =
        Label::create(getLocaleText("Privacy Policy"), FontUtil::arialBoldFont(), VantorelUtil::unitToFontSize(0.2f));
    label->enableUnderline();

    const auto link = Button::create();
    link->setName("privacy_link");
    link->setTitleLabel(label);
    link->setClickCallback([this](Widget&) { onPrivacyPolicyButtonClicked(); });
    // Read only after the label is set, because the button takes its size from it.
    const Size size = link->getContentSize();
    // A short link is centred under the corner; a long one moves left so that it stays inside the
    // window. At a width of 1024, a link 300 wide is centred at about 866 and ends near 1016,
    // while one 150 wide stays at 921.
    link->setPosition({std::min(corner.x, winSize.width - size.width / 1.9f), size.height});
    addChild(link, ControlsZOrder, PrivacyLinkTag);
    updateOpacityIfRequiredForWithOpacity(*link, 1);
}

void Home::addSetting(Vec2 corner) {
    const Node* link = getChildByTag(PrivacyLinkTag);
    auto* button = addCornerButton("settings", corner, SettingsButtonTag, &Home::onSettingsButtonClickedIsTouchStarted);
    // The corner's height was only a starting value; the button now goes above the link. With a
    // link 40 high, centred at 40 and so ending at 60, a button 100 high is centred at 130 and
    // begins at 80.
    button->setPosition(
        {corner.x, link->getPosition().y + link->getContentSize().height + button->rectangle().size.height / 2});
}

IconWithText* Home::addCornerButton(const std::string& icon, Vec2 place, int buttonTag, void (Home::*handler)(bool)) {
    auto* button = createIcon(icon, place, buttonTag, winSize.width / 9, ControlsZOrder);
    button->setTouchToggleSelector(std::bind_front(handler, this));
    return button;
}

std::vector<IconWithText*> Home::addStoryAppModeIcons() {
    return {addModeButtonWithIconAndTouchSelectorTag("play", &Home::storyMode, PlayButtonTag)};
}

IconWithText* Home::addModeButtonWithIconAndTouchSelectorTag(const std::string& icon, void (Home::*handler)(),
                                                             int buttonTag) {
    // The empty place is provisional: layoutButtons() sets the real one once the number of buttons
    // is known.
    auto* button = createIcon(icon, {}, buttonTag, winSize.width / 7, PlayButtonZOrder);
    button->setTouchSelector(std::bind_front(handler, this));
    return button;
}

void Home::layoutButtons(const std::vector<IconWithText*>& buttons) const {
    const auto places = getPositionsForIconCount(buttons.size());
    // at() throws from the fifth button on, since there are at most four places.
    for (std::size_t index = 0; index < buttons.size(); ++index)
        buttons[index]->setPosition(places.at(index));
}

std::vector<Vec2> Home::getPositionsForIconCount(std::size_t count) const {
    if (count == 1)
        return {winSize.centre()};
    const float lowerRow = VantorelUtil::isTablet() ? 0.5f : 0.4f;
    std::vector places{winSize.at({1.f / 3, 0.5f}), winSize.at({2.f / 3, 0.5f}), winSize.at({0.5f, lowerRow}),
                       winSize.at({2.f / 3, lowerRow})};
    // Cuts the list to the count but never lengthens it, so no empty places are added: 2 keeps the
    // first two, 0 gives none and 6 still gives four.
    places.resize(std::min(count, places.size()));
    return places;
}

// The scale comes from the picture's unscaled width: for a ninth of 1024, about 113.8, a picture
// 256 wide gets 0.444. The picture's name also becomes the node's name.
IconWithText* Home::createIcon(const std::string& icon, Vec2 place, int iconTag, float width, int z) {
    const auto button = IconWithText::create();
    button->init2("", FontUtil::buttonFont(), VantorelUtil::unitToFontSize(0.3f), place, iconTag,
                  VantorelColor::blackColor(), icon, IconWithText::FrameFormat);
    button->updateIconScaleAndLabelScale(ratio(width, button->getIconSprite()->getContentSize().width), 1);
    button->setTouchSelectorTarget(this);
    addChild(button, z, icon);
    updateOpacityIfRequiredForWithLabelOpacityWithIconOpacity(*button, 0.6f, 1);
    // The plain pointer stays valid because Home holds the button as a child by now; it must not
    // be used after the children are removed.
    return button.get();
}

void Home::updateOpacityIfRequiredForWithLabelOpacityWithIconOpacity(IconWithText& button, float label,
                                                                     float icon) const {
    updateOpacityIfRequiredForWithOpacity(*button.getLabel(), label);
    updateOpacityIfRequiredForWithOpacity(*button.getIconSprite(), icon);
}

// Without a fade the node keeps the opacity it has and the fraction is not used. With one, it
// starts invisible and rises to the fraction, so an icon's label stops at 0.6 while its picture
// reaches 1.
void Home::updateOpacityIfRequiredForWithOpacity(Node& node, float fraction) const {
    if (fadeInDuration <= 0)
        return;
    node.setOpacity(0);
    node.runAction(VantorelFadeTo::create(fadeInDuration, fraction));
}
