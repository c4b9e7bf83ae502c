/*
 * Builds the contact tab each time it enters the scene and handles the touches on it. The heading
 * is placed first, because the subscription widget is set out from its left end. The rate-us
 * button calls back by itself, while the privacy link is only a label whose touches the view works
 * out from its position. The link, the widget and the button carry tags by which onExit removes
 * them, since the next onEnter adds new ones.
 */
#include "screens/parents/ContactUsParentView.h"

#include "engine/core/Controller.h"
#include "engine/core/View.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "presentation/widgets/IconWithText.h"
#include "presentation/widgets/LabelWithUnderline.h"
#include "screens/intro/SubscribeMe.h"
#include "screens/parents/pages/PrivacyPolicyLayer.h"
#include "services/tracking/Tracking.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/settings/DeploymentSettings.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr auto HeadingKey = "str_coming_soon_report";
constexpr auto ButtonFormat = "Assets/image/vantorel/allWorlds/button/%s.png";

constexpr int PrivacyLinkTag = 49392;
constexpr int SubscribeMeViewTag = 49394;
constexpr int RateUsButtonTag = 1008;
constexpr int RateUsPartsTag = 1032;

constexpr int ButtonZOrder = 2;
constexpr int TextZOrder = 3;

} // namespace

RefPtr<ContactUsParentView> ContactUsParentView::create() {
    return makeNode<ContactUsParentView>();
}

bool ContactUsParentView::initWithBackgroundContentSize(Size size) {
    backgroundContentSize = size;
    return true;
}

void ContactUsParentView::onEnter() {
    VantorelLayerBase::onEnter();
    setUserInteractionEnabled(true);
    trackAction(Tracker::Parent, Tracker::ContactUs, Tracker::Unknown);
    trackStage(Tracker::ContactUs);
    // The heading's height is measured down from the background size, so
    // initWithBackgroundContentSize must have run by now.
    const Vec2 headingStart = addTitle();
    addRateUs();
    addSubscribeMeView(headingStart);
    addPrivacyPolicy();
}

void ContactUsParentView::onExit() {
    VantorelLayerBase::onExit();
    for (const int childTag : {PrivacyLinkTag, SubscribeMeViewTag, RateUsButtonTag})
        removeChildByTag(childTag);
}

Vec2 ContactUsParentView::addTitle() {
    const auto heading =
        Label::create(getLocaleText(HeadingKey), FontUtil::textFont(),
                      FontUtil::largeFontSize() * 0.8f * LocalisedStringMultiplicationFactor(HeadingKey));
    heading->setPosition({winSize.width / 2, backgroundContentSize.height - winSize.height * 0.075f});
    addChild(heading, TextZOrder);
    // With a window 800 wide and a heading 300 wide, the left end is at 400 - 150 = 250.
    return heading->getPosition() - Vec2(heading->getContentSize().width / 2, 0);
}

void ContactUsParentView::addRateUs() {
    const auto button = IconWithText::create();
    button->init1(getLocaleText("str_rate_us_short"), FontUtil::textFont(), FontUtil::smallFontSize(),
                  {winSize.width / 2, winSize.height / 3}, RateUsPartsTag, VantorelColor::whiteColor(),
                  getLocaleText("str_rating"), ButtonFormat, {0, -winSize.height / 12});
    // The scale needs the icon sprite, so this has to follow init1. In a window 600 high, an icon
    // 150 high gets the ratio of 75 to 150.
    button->updateIconScaleAndLabelScale(ratio(winSize.height / 8, button->getIconSprite()->getContentSize().height),
                                         1);
    button->setName("rate_us");
    button->setTouchSelectorTarget(this);
    button->setTouchToggleSelector([this](bool touchStarted) { onRateUsButtonClickedIsTouchStarted(touchStarted); });
    addChild(button, ButtonZOrder, RateUsButtonTag);
}

// The left edge never lies beyond a tenth of the window's width. In a window 800 wide, a heading
// that starts at 250 puts the widget at 80, and a long one that starts at 50 puts it at 50.
void ContactUsParentView::addSubscribeMeView(Vec2 headingStart) {
    const auto widget = SubscribeMe::create();
    // Under a short heading the widget would reach out of the window.
    widget->initWithPosition({std::min(headingStart.x, winSize.width / 10), headingStart.y - winSize.height / 10});
    addChild(widget, TextZOrder, SubscribeMeViewTag);
}

void ContactUsParentView::addPrivacyPolicy() {
    const auto link = LabelWithUnderline::buildLabelWithUnderline(
        "Privacy Policy", FontUtil::textFont(), static_cast<float>(FontUtil::smallFontSize()), Color::White);
    link->setName("privacy_link");
    link->setPosition({winSize.width * 2 / 15, winSize.height / 4});
    // The link has no handler of its own; touchBeganWithEvent finds it by this tag.
    addChild(link, 0, PrivacyLinkTag);
}

bool ContactUsParentView::touchBeganWithEvent(const Touch& touch) {
    if (const Node* link = getChildByTag(PrivacyLinkTag)) {
        const Size size = link->getContentSize();
        // The area starts at the link's lower left corner and is one and a half times its size, so
        // the extra room lies to the right and above. A link of 100 by 20 at (100, 150) answers
        // from 50 to 200 across and from 140 to 170 up. The touch is first converted to the view's
        // space, in which the link's position is given.
        if (Rect(link->getPosition() - size.centre(), size * 1.5f).contains(convertToNodeSpace(touch.location)))
            onPrivacyPolicyButtonClicked();
    }
    return true;
}

void ContactUsParentView::onPrivacyPolicyButtonClicked() {
    VantorelUtil::getSharedInstance()->playBleep();
    // The host and the path are joined as they are, so any slash between them must come from one
    // of the two.
    controller().getView()->openUrl(DeploymentSettings::current().pageHost + PrivacyPolicyLayer::Path);
}

void ContactUsParentView::onRateUsButtonClickedIsTouchStarted(bool touchStarted) {
    // The enclosing layer shows the store dialog, so a parent of another type means that nothing
    // happens, not even the sound. Only the start of a touch counts, or one press would ask twice.
    auto* area = dynamic_cast<VantorelLayerBase*>(getParent());
    if (!touchStarted || !area)
        return;
    VantorelUtil::getSharedInstance()->playBleep();
    area->showStoreDialog(Tracker::RateUsContactUsClicked, true);
}
