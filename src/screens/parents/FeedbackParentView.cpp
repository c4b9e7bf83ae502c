/*
 * Shows how to reach support and lets the user copy the device details for an e-mail. The address
 * in the sentence is cut out of the localised mail link, which also serves to open a mail that is
 * already filled in. Both ways take the details from getDeviceDetails, which logs them as well.
 * The sizes set by initWithBackgroundContentSize are what onEnter lays out the title and the
 * button with, so it must be called first.
 */
#include "screens/parents/FeedbackParentView.h"

#include "engine/core/Controller.h"
#include "engine/core/View.h"
#include "engine/net/Url.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "services/tracking/Tracking.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/NativeAlert.h"
#include "shell/util/Notice.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr auto SupportSentence = "Please e-mail us at %s and copy the device details below into your e-mail.";
constexpr auto SupportLinkKey = "str_mail_support";

constexpr int ButtonTag = 10;
constexpr int ButtonZOrder = 2;
constexpr int TitleZOrder = 3;
constexpr float SmallestButtonTextFactor = 0.8f;

/// Taken from the mail link, so that a distributor sets it in one place.
std::string supportAddress() {
    const std::string link = getLocaleText(SupportLinkKey);
    // The address lies between the colon and the question mark: "mailto:abc?body=x" gives start 7
    // and length 3, so "abc". Without a colon, npos + 1 wraps to 0 and the text is read from its
    // beginning; without a question mark, substr stops at the end of the text.
    const std::size_t start = link.find(':') + 1;
    return link.substr(start, link.find('?', start) - start);
}

} // namespace

std::string percentEncode(std::string_view text) {
    // The hex digits are lower case, so a line break becomes "%0a".
    return Url::encode(text, Url::HexDigits::Lower);
}

RefPtr<FeedbackParentView> FeedbackParentView::create() {
    return makeNode<FeedbackParentView>();
}

bool FeedbackParentView::initWithBackgroundContentSize(Size size) {
    backgroundContentSize = size;
    winSize = controller().getWindowSize();
    return true;
}

void FeedbackParentView::onEnter() {
    VantorelLayerBase::onEnter();
    setUserInteractionEnabled(true);
    trackAction(Tracker::Parent, Tracker::Feedback, Tracker::Unknown);
    trackStage(Tracker::Feedback);
    addTitle();
    addButtons();
}

void FeedbackParentView::addTitle() {
    const auto title = Label::create(formatLocaleText(SupportSentence, {supportAddress()}), FontUtil::textFont(),
                                     static_cast<float>(FontUtil::mediumFontSize()),
                                     {winSize.width * 0.9f, winSize.height / 2}, HorizontalAlignment::Center);
    title->setFitsHeight(true);
    // The text is wrapped before it is scaled: in a window 1000 wide the lines break at 900 and
    // show 630 wide.
    title->setScale(0.7f);
    title->setPosition(winSize.at({0.5f, 0.6f}));
    addChild(title, TitleZOrder);
}

void FeedbackParentView::addButtons() {
    addButtonWithImageWithSelectorXMargin("str_device_info", "button3", onCopyToClipboardIsTouchStarted, 0);
    // The helper returns nothing, so the button is found by its tag. Every button from the helper
    // gets this same tag, so a second one would need another way to be told apart.
    getChildByTag(ButtonTag)->setName("device_info");
}

void FeedbackParentView::addButtonWithImageWithSelectorXMargin(const std::string& textKey, const std::string& imageName,
                                                               IconWithText::ToggleSelector selector, float xMargin) {
    // The floor keeps long translations readable. With a medium size of 21, a factor of 0.6 is
    // raised to 0.8, and 16.8 is cut to 16.
    const float textFactor = std::max(LocalisedStringMultiplicationFactor(textKey), SmallestButtonTextFactor);
    const auto button = IconWithText::create();
    button->init2(getLocaleText(textKey), FontUtil::buttonFont(),
                  static_cast<int>(FontUtil::mediumFontSize() * textFactor),
                  {winSize.width / 2 + xMargin, backgroundContentSize.height - winSize.height * 0.6f}, ButtonTag,
                  VantorelColor::whiteColor(), imageName, IconWithText::FrameFormat);
    // The icon and the label are read from here on, so init2 must have run.
    button->updateIconScaleAndLabelScale(ratio(winSize.width / 4, button->getIconSprite()->getContentSize().width), 1);
    button->getLabel()->enableOutline(Color::Black, 1);
    button->setTouchSelectorTarget(this);
    button->setTouchToggleSelector(std::move(selector));
    addChild(button, ButtonZOrder);
}

std::string FeedbackParentView::getDeviceDetails() {
    std::string details = AppDetails::get();
    if (!details.empty())
        CLSLOG("Device info: %s", details.c_str());
    return details;
}

void FeedbackParentView::onCopyToClipboardIsTouchStarted(bool touchStarted) {
    if (!touchStarted)
        return;
    VantorelUtil::getSharedInstance()->playBleep();
    const std::string details = getDeviceDetails();
    // Empty details skip the clipboard, so what the user had there isn't replaced by nothing. When
    // copying fails, the alert's text is given the details instead.
    if (!details.empty() && controller().getView()->setClipboardText(details))
        showNotice("str_copied", "str_device_copied");
    else
        NativeAlert::show(getLocaleText("str_not_copied"), formatLocaleText("str_device_not_copied", {details}),
                          getLocaleText("str_ok"));
}

void FeedbackParentView::onWriteToUsIsTouchStarted(bool touchStarted) {
    if (!touchStarted)
        return;
    VantorelUtil::getSharedInstance()->playBleep();
    // Each part is encoded before it goes into the link, because a raw line break or "&" in the
    // details could cut the mail short. The line breaks in the middle part keep the user's own
    // words apart from the device details.
    controller().getView()->openUrl(
        formatLocaleText(SupportLinkKey, {percentEncode(getLocaleText("str_describe_issue")),
                                          percentEncode("\n\n\n\n "), percentEncode(getDeviceDetails())}));
}
