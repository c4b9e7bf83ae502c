/*
 * Builds a panel of captioned buttons, either as a pause menu or as home settings, and passes taps
 * on to the selectors it was given. Set-up only stores the selectors, target and mode; onEnter()
 * then creates the buttons in one container node, and onExit() takes them out again. Each button
 * is placed relative to one made earlier, so the order of creation matters. Buttons and captions
 * are found again by tag, and all selector calls pass through perform(), which checks that the
 * target still exists.
 */
#include "presentation/panels/ButtonsPanelScene.h"

#include "engine/core/Controller.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "screens/language/LanguageChangeLayer.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/TouchShield.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
using Direction = ButtonsPanelDirection;

// The fixed data of one button, from which both the button and its caption are made.
struct PanelButton {
    // The caption gets this tag plus ButtonLabelTagOffset, which is how moveButton() and
    // hideLanguagePanel() find it.
    int tag;
    /// Also the start of its pictures' names.
    const char* name;
    // Looked up when the button is built and again when the language panel is hidden.
    const char* captionKey;
    /// Whether a language may name other pictures.
    bool localisedPicture = false;
};

namespace {

constexpr PanelButton Resume{ResumeButtonTag, "play", "str_resume"};
constexpr PanelButton Restart{RestartButtonTag, "restart", "str_restart"};
constexpr PanelButton Exit{ExitButtonTag, "exit", "str_exit", true};
constexpr PanelButton Music{MusicButtonTag, "music", "str_music"};
constexpr PanelButton Sound{SoundButtonTag, "sound", "str_sound"};
constexpr PanelButton Language{LanguageButtonTag, "language_icon", "str_change_language", true};

constexpr int ContentZOrder = 4;
constexpr std::uint8_t CaptionOpacity = 127;
constexpr float MinimumTouchSize = 100;

/// A toggle's "off" picture is its highlighted one.
Button::BrightStyle styleFor(bool on) {
    return on ? Button::BrightStyle::Normal : Button::BrightStyle::Highlighted;
}

} // namespace

RefPtr<ButtonsPanelScene> ButtonsPanelScene::create() {
    return makeNode<ButtonsPanelScene>();
}

bool ButtonsPanelScene::init() {
    // Input goes on while the engine is paused, so without this a child could drag blocks behind the menu.
    addTouchShield(*this);
    return VantorelLayerBase::init();
}

void ButtonsPanelScene::setupForPauseMenu(Selectors newSelectors, RefCounted* newTarget) {
    setupQuitSelectorRestartSelectorSoundSelectorMusicSelectorHintsSelectorCreditSelectorRateUsSelectorTargetPanelMode(
        std::move(newSelectors), newTarget, ButtonsPanelMode::PauseMenu);
}

void ButtonsPanelScene::setupForHome(Selectors newSelectors, RefCounted* newTarget) {
    setupQuitSelectorRestartSelectorSoundSelectorMusicSelectorHintsSelectorCreditSelectorRateUsSelectorTargetPanelMode(
        std::move(newSelectors), newTarget, ButtonsPanelMode::HomeSettings);
}

void ButtonsPanelScene::
    setupQuitSelectorRestartSelectorSoundSelectorMusicSelectorHintsSelectorCreditSelectorRateUsSelectorTargetPanelMode(
        Selectors newSelectors, RefCounted* newTarget, ButtonsPanelMode mode) {
    selectors = std::move(newSelectors);
    target = newTarget;
    panelMode = mode;
    // Chosen here because onEnter() adds the background before it builds the buttons.
    setBackground(VantorelUtil::getFrostedBackgroundSprite());
}

void ButtonsPanelScene::onEnter() {
    VantorelLayerBase::onEnter();
    refreshAudioSettings();
    setUserInteractionEnabled(true);
    addBackground();

    // The container must exist before the functions below run, since addButton() puts buttons and
    // captions straight into it.
    container = Node::create();
    if (panelMode == ButtonsPanelMode::PauseMenu) {
        addPauseMenuButtons();
    } else {
        setupHandButton();
        addHomeSettingsButtons();
    }
    addChild(container, ContentZOrder, ButtonsContainerTag);
}

void ButtonsPanelScene::onExit() {
    VantorelLayerBase::onExit();
    // The next entry builds everything afresh, so the old children must go or they would appear
    // twice.
    removeAllChildren();
    VantorelUtil::getSharedInstance()->unPauseBackgroundMusic();
}

void ButtonsPanelScene::addPauseMenuButtons() {
    const auto addControl = std::bind_front(
        &ButtonsPanelScene::createControlButtonFileNamePrefixSelWithReferenceAndDirectionWithTextWithMenu, this);
    // Resume comes first because Restart, Exit and Music take their places from it; Sound then
    // goes below Exit. In a window of 1200 by 600 the buttons are 100 high, so Resume is at (600,
    // 400), Restart at (260, 400), Exit at (940, 400), Music at (600, 200) and Sound at (940,
    // 200).
    const Button& resume = addControl(Resume, selectors.resume, nullptr, Direction::TopCentre);
    addControl(Restart, selectors.restart, &resume, Direction::Left);
    const Button& exit = addControl(Exit, selectors.quit, &resume, Direction::Right);
    addMusicToggle(&resume, Direction::Below);
    addSoundToggle(&exit, Direction::Below);
}

// The directions given here are only provisional, since putInRow() then moves all three buttons.
// From left to right the row ends up as music, language and sound.
void ButtonsPanelScene::addHomeSettingsButtons() {
    Button& music = addMusicToggle(nullptr, Direction::TopCentre);
    Button& sound = addSoundToggle(&music, Direction::Left);
    Button& language = createControlButtonFileNamePrefixSelWithReferenceAndDirectionWithTextWithMenu(
        Language, selectors.language, &music, Direction::Right);
    const auto putInRow = [this](Button& button, float shareOfWidth) {
        // In a window 600 high the row is at y 350 with captions 75 lower, closer than the 100
        // that addButton() uses.
        moveButton(button, winSize.at({shareOfWidth, 7.f / 12}), winSize.height / 8);
    };
    putInRow(music, 1.f / 3);
    putInRow(language, 1.f / 2);
    putInRow(sound, 2.f / 3);

    // Added to the panel itself and not to the container, so that showLanguagePanel() can hide the
    // buttons and still show the languages.
    const auto languages = LanguageChangeLayer::create();
    languages->setVisible(false);
    addChild(languages, ContentZOrder, LanguagePanelTag);
}

Button& ButtonsPanelScene::createControlButtonFileNamePrefixSelWithReferenceAndDirectionWithTextWithMenu(
    const PanelButton& plan, const Selector& selector, const Node* reference, Direction direction) {
    // For a localised picture the name serves as a text key, and the text found is the stem of the
    // file name.
    const std::string picture = plan.localisedPicture ? getLocaleText_(plan.name) : plan.name;
    const auto button = Button::createWithFrames(picture + ".png");
    // The selector is copied into the callback, so a later setSelectors() does not reach this
    // button. The toggles read theirs from the field at each tap.
    button->setClickCallback([this, selector](Widget& sender) { perform(selector, sender); });
    addButton(button, plan, reference, direction);
    return *button;
}

Button&
ButtonsPanelScene::createToggleButtonFileNamePrefixIsEnabledSelWithReferenceAndDirectionWithTextSelWrappedWithMenu(
    const PanelButton& plan, bool isEnabled, Widget::ClickCallback wrapper, const Node* reference,
    Direction direction) {
    const std::string picture = plan.name;
    const auto toggle = Button::createWithFrames(picture + "_on.png", picture + "_off.png");
    toggle->setBrightStyle(styleFor(isEnabled));
    toggle->setClickCallback(std::move(wrapper));
    addButton(toggle, plan, reference, direction);
    return *toggle;
}

Button& ButtonsPanelScene::addMusicToggle(const Node* reference, Direction direction) {
    return createToggleButtonFileNamePrefixIsEnabledSelWithReferenceAndDirectionWithTextSelWrappedWithMenu(
        Music, VantorelUtil::getSharedInstance()->isMusicEnabled(), [this](Widget&) { musicSelectorWrapped(); },
        reference, direction);
}

Button& ButtonsPanelScene::addSoundToggle(const Node* reference, Direction direction) {
    return createToggleButtonFileNamePrefixIsEnabledSelWithReferenceAndDirectionWithTextSelWrappedWithMenu(
        Sound, VantorelUtil::getSharedInstance()->isSoundEnabled(), [this](Widget&) { soundSelectorWrapped(); },
        reference, direction);
}

void ButtonsPanelScene::musicSelectorWrapped() {
    performWrappedSelectorSel(MusicButtonTag, selectors.music, VantorelUtil::getSharedInstance()->isMusicEnabled());
}

void ButtonsPanelScene::soundSelectorWrapped() {
    performWrappedSelectorSel(SoundButtonTag, selectors.sound, VantorelUtil::getSharedInstance()->isSoundEnabled());
}

// There is no container before the first entry, and a pause menu has no language button; in both
// cases nothing happens.
void ButtonsPanelScene::languageSelectorWrapped() {
    if (Node* button = container ? container->getChildByTag(LanguageButtonTag) : nullptr)
        perform(selectors.language, *button);
}

// Flips the picture and then calls the selector. The setting itself is not changed here: that is
// left to the selector. If music was on, wasEnabled is true and the button shows its "off" picture
// before the selector runs.
void ButtonsPanelScene::performWrappedSelectorSel(int toggleTag, const Selector& selector, bool wasEnabled) {
    Button& toggle = *container->getChildByTag<Button>(toggleTag);
    toggle.setBrightStyle(styleFor(!wasEnabled));
    perform(selector, toggle);
}

// The order matters. The button is scaled first because its position can depend on its scaled
// height, and the caption must be in the container before moveButton() looks it up by tag.
void ButtonsPanelScene::addButton(const RefPtr<Button>& button, const PanelButton& plan, const Node* reference,
                                  Direction direction) {
    button->setName(plan.name);
    scaleToHeight(*button, winSize.height / 6);
    setMinimumTouchSizeForTo(button.get(), MinimumTouchSize);
    container->addChild(button, 0, plan.tag);

    const auto caption =
        Label::create(getLocaleText(plan.captionKey), FontUtil::buttonFont(), FontUtil::candyFontSize() * 1.5f);
    caption->setOpacity(CaptionOpacity);
    container->addChild(caption, 0, plan.tag + ButtonLabelTagOffset);
    moveButton(*button, getPositionForWithReferenceWithDirection(*button, reference, direction), winSize.height / 6);
}

// Moves a button together with its caption, which must already be in the container. Use this and
// not setPosition() alone, or the caption stays behind.
void ButtonsPanelScene::moveButton(Button& button, Vec2 position, float captionDrop) {
    button.setPosition(position);
    container->getChildByTag(button.getTag() + ButtonLabelTagOffset)->setPosition(position - Vec2{0, captionDrop});
}

// Works out a position from the window and the reference button. Sideways gaps use the reference's
// height, not its width: with a height of 100 and a window 1200 wide, Left and Right are 100 + 240
// = 340 away. Without a reference, Left, Right and Below count from (0, 0), so they need one to be
// useful.
Vec2 ButtonsPanelScene::getPositionForWithReferenceWithDirection(const Node& button, const Node* reference,
                                                                 Direction direction) const {
    const Vec2 centre = winSize.centre();
    const Vec2 from = reference ? reference->getPosition() : Vec2{};
    const float side = reference ? reference->getScaledSize().height : 0;
    switch (direction) {
    case Direction::TopCentre:
        return centre + Vec2{0, button.getScaledSize().height};
    case Direction::Left:
        return from - Vec2{side + winSize.width / 5, 0};
    case Direction::Right:
        return from + Vec2{side + winSize.width / 5, 0};
    case Direction::Below:
        // Only x comes from the reference; y is measured from the middle of the window, so buttons
        // placed below references of equal height form one row.
        return {from.x, centre.y - side};
    case Direction::Centre:
        return centre;
    case Direction::BottomLeft:
        return centre + Vec2{-side - winSize.width / 10, -side};
    case Direction::BottomRight:
        return centre + Vec2{side + winSize.width / 10, -side};
    }
    return {};
}

void ButtonsPanelScene::perform(const Selector& selector, Node& sender) const {
    // The lock holds the target until the selector returns, even if the selector drops the last
    // other reference to it. An empty selector is skipped.
    if (const auto alive = target.lock(); alive && selector)
        selector(&sender);
}

bool ButtonsPanelScene::isLanguagePanelShown() const {
    // Only the home settings add this child, so in a pause menu the answer is false.
    const Node* languages = getChildByTag(LanguagePanelTag);
    return languages && languages->isVisible();
}

void ButtonsPanelScene::showLanguagePanel() {
    for (const auto& child : getChildren()) {
        const int tag = child->getTag();
        // The buttons vanish together, because their container is a single child with another tag.
        // The hand button stays so that the player can still leave.
        child->setVisible(tag == BackgroundTag || tag == HandButtonTag || tag == LanguagePanelTag);
    }
}

void ButtonsPanelScene::hideLanguagePanel() {
    for (const auto& child : getChildren())
        child->setVisible(child->getTag() != LanguagePanelTag);
    // Expects the home settings, whose container holds all three captions. They were written when
    // the buttons were built, so their texts have to be fetched again.
    for (const PanelButton& plan : {Music, Sound, Language}) {
        const int captionTag = plan.tag + ButtonLabelTagOffset;
        setStringForTag(container->getChildByTag(captionTag), plan.captionKey, captionTag);
    }
}
