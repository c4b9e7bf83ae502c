/*
 * Shows one flag per offered language and switches the game's language when one is clicked. A
 * click goes through onFlagClicked() to changeLanguage(), which sets the language and finishes at
 * once if the assets are there. Otherwise an overlay fetches them and calls changeLanguage() a
 * second time, or its other callback puts the previous language back. The highlighted flag, the
 * label and the notification to the rest of the game therefore wait until the assets are
 * available.
 */
#include "screens/language/LanguageChangeLayer.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "screens/launch/LocalizedAssetsDownloadStrategy.h"
#include "services/analytics/RaiseEvent.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <array>

using namespace engine;
using namespace SharedConstants;

namespace {

constexpr std::array OfferedLanguages{Language::EnglishUS, Language::English};
constexpr auto FlagSheet = "Assets/image/vantorel/flags/flags.plist";
constexpr auto TrackerName = "LanguageChange";

// Flag tags count up from here, so the second language gets 290292.
constexpr int FirstFlagTag = 290291;
constexpr int LanguageLabelTag = 23020222;
constexpr int LanguageLoadingLayerTag = 23020333;
constexpr int LabelZOrder = 3;
constexpr int FlagsZOrder = 4;
constexpr std::uint8_t DimmedOpacity = 102;

bool isDownloaded(const std::string& code) {
    return LocalizedAssetsDownloadStrategy::getInstance()->isAssetDownloadedForLocale(code);
}

} // namespace

RefPtr<LanguageChangeLayer> LanguageChangeLayer::create() {
    return makeNode<LanguageChangeLayer>();
}

RefPtr<Scene> LanguageChangeLayer::scene() {
    auto scene = Scene::create();
    scene->addChild(create());
    return scene;
}

void LanguageChangeLayer::onEnter() {
    VantorelLayerBase::onEnter();
    trackStage(TrackerName);
    setUserInteractionEnabled(true);
    // The flag pictures are frames of this sheet, so it has to be loaded before addFlags() creates
    // the buttons.
    SpriteFrameCache::instance().addSheet(FlagSheet);
    addFlags();
    addLanguageLabel();
}

void LanguageChangeLayer::addFlags() {
    removeChildByTag(ButtonsContainerTag);
    const auto flags = Node::create();
    for (int index = 0; index < std::ssize(OfferedLanguages); ++index)
        flags->addChild(createControlButtonFileNamePrefixSelIndex(OfferedLanguages[index], index));
    addChild(flags, FlagsZOrder, ButtonsContainerTag);
    highlightFlag(LocalizationGetLanguage());
}

RefPtr<Button> LanguageChangeLayer::createControlButtonFileNamePrefixSelIndex(const std::string& code, int index) {
    auto flag = Button::createWithFrames(code + ".png");
    flag->setName(code);
    flag->setTag(FirstFlagTag + index);
    // The code is copied because the callback outlives the parameter.
    flag->setClickCallback([this, code](Widget&) { onFlagClicked(code); });
    scaleToHeight(*flag, winSize.height / 10);
    flag->setPosition(getPositionForIndex(index));
    return flag;
}

Vec2 LanguageChangeLayer::getPositionForIndex(int index) const {
    // Spreads the row evenly around the middle. Two flags get -0.5 and 0.5, which puts them at
    // about 0.43 and 0.57 of the width; three would get -1, 0 and 1.
    const float fromMiddle = index - (OfferedLanguages.size() - 1) / 2.f;
    return winSize.at({0.5f + fromMiddle / 7, 4.5f / 7});
}

void LanguageChangeLayer::highlightFlag(const std::string& code) {
    for (const auto& flag : getChildByTag(ButtonsContainerTag)->getChildrenOfType<Button>()) {
        // The name is the language code set when the button was created. If no flag carries the
        // given code, the whole row is dimmed.
        const bool chosen = flag->getName() == code;
        flag->setOpacity(chosen ? Opaque : DimmedOpacity);
        flag->setBrightStyle(chosen ? Button::BrightStyle::Highlighted : Button::BrightStyle::Normal);
    }
}

void LanguageChangeLayer::addLanguageLabel() {
    // Made anew after a change, because the old text was looked up in the previous language.
    removeChildByTag(LanguageLabelTag);
    const std::string text = getLocaleText("str_chose_language") + " " + getLocaleText("str_localization");
    const auto label = Label::create(text, FontUtil::headerFont(), FontUtil::largeFontSize());
    label->setPosition(winSize.at({0.5f, 0.9f}));
    addChild(label, LabelZOrder, LanguageLabelTag);
}

void LanguageChangeLayer::onFlagClicked(const std::string& code) {
    // While the overlay is up the new language is already set, so another click would take that as
    // the language to go back to and add a second overlay.
    if (getChildByTag(LanguageLoadingLayerTag))
        return;
    vantorel::analytics::raiseEvent(
        Event::LocaleFlagClicked,
        {{Property::Locale, code}, {Property::Status, isDownloaded(code) ? "Latest" : "Missing"}});
    changeLanguage(code);
}

void LanguageChangeLayer::changeLanguage(const std::string& code) {
    VantorelUtil::getSharedInstance()->playBleep();
    // Must be read before the next call overwrites it; downloadLanguage() needs it to go back.
    const std::string previousCode = LocalizationGetLanguage();
    LocalizationSetLanguage(code);
    if (!isDownloaded(code))
        return downloadLanguage(code, previousCode);

    highlightFlag(code);
    addLanguageLabel();
    notifications().post(Notification::LanguageChange);
    trackAction(TrackerName, "Change Language", code);
    VoiceOverFactory::destroy();
}

void LanguageChangeLayer::downloadLanguage(const std::string& code, const std::string& previousCode) {
    const auto overlay = LocalizedAssetsDownloadStrategy::buildLoadingLayerForDownloadingLocalizedAssets(
        code, PropertyValue::SettingsPage, [this, code](RefCounted*) { changeLanguage(code); },
        [previousCode](RefCounted*) { LocalizationSetLanguage(previousCode); });
    // onFlagClicked() looks for this tag to ignore clicks while the overlay is up.
    overlay->setTag(LanguageLoadingLayerTag);
    addChild(overlay);
}
