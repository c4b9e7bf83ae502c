/*
 * Shows a page that asks for an e-mail address and passes control on when the user subscribes or
 * skips. The strategy supplies the heading, the button text and whether a parental gate is needed,
 * while the SubscribeMe widget handles the input and reports back through two handlers. Both paths
 * end in onDone(), which calls the selector only while its target is alive. Leaving the scene
 * releases the strategy and the target, so a layer serves for one showing.
 */
#include "screens/intro/EmailCaptureLayer.h"

#include "engine/scene/Sprite.h"
#include "screens/intro/SubscribeMe.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr int PurposeLabelTag = 49395;
constexpr int ExplanationLabelTag = 49396;
constexpr int SubscribeMeTag = 39292;

constexpr int BackgroundZOrder = 1;
constexpr int WidgetZOrder = 2;
constexpr int TextZOrder = 3;

constexpr float DoneDelay = 0.25f;

} // namespace

RefPtr<EmailCaptureLayer> EmailCaptureLayer::create(RefPtr<EmailCaptureStrategy> strategy) {
    return makeNode<EmailCaptureLayer>(std::move(strategy));
}

EmailCaptureLayer::EmailCaptureLayer(RefPtr<EmailCaptureStrategy> pageStrategy) : strategy(std::move(pageStrategy)) {}

// The strategy is checked first because onInitializeHeader() uses it without a further check.
bool EmailCaptureLayer::init() {
    if (!strategy || !VantorelLayerBase::init())
        return false;
    setupBackground();
    addText("str_explane", 15, 0.25f, ExplanationLabelTag);
    setTouchEnabled(true);
    onInitializeHeader();
    return true;
}

void EmailCaptureLayer::setupBackground() {
    const auto frosted = VantorelUtil::getFrostedBackgroundSprite();
    scaleToCover(*frosted, winSize);
    frosted->setPosition(winSize.centre());
    // Removing whatever holds this tag first means that a second call replaces the background
    // instead of stacking another on it.
    removeChildByTag(BackgroundTag);
    addChild(frosted, BackgroundZOrder, BackgroundTag);
    setBackground(frosted);
}

// Takes a key for the localised texts, not the text itself; getPurposeText() therefore has to
// return such a key as well. Long translations are fitted to 95% of the window's width.
void EmailCaptureLayer::addText(const std::string& key, float fontSize, float heightShare, int textTag) {
    const auto label =
        Label::create(getLocaleText(key), FontUtil::latoBlackFont(), FontUtil::equivalentFontSizeForDevice(fontSize));
    label->setPosition(winSize.at({0.5f, heightShare}));
    shrinkToWidth(*label, winSize.width * 0.95f);
    addChild(label, TextZOrder, textTag);
}

void EmailCaptureLayer::onInitializeHeader() {
    addSubscribeMe();
    addText(strategy->getPurposeText(), 20, 0.9f, PurposeLabelTag);
}

void EmailCaptureLayer::addSubscribeMe() {
    const auto widget = SubscribeMe::create();
    widget->initWithPosition(winSize.at({0.1f, 0.83f}));
    // The handlers hold a plain pointer to this layer, which owns the widget as its child.
    widget->setSubscribeHandler([this] { onSubscribed(); });
    widget->setSkipHandler([this] { onSkipped(); });
    widget->setRequireParentalGate(strategy->isParentalGateRequired());
    addChild(widget, WidgetZOrder, SubscribeMeTag);
}

// The strategy is gone after onExit(), hence the check for it here. An empty button text leaves
// the widget's own in place.
void EmailCaptureLayer::onEnter() {
    // Before the base, since the widget builds its button as it enters.
    if (strategy && !strategy->getSubscribeButtonText().empty())
        getChildByTag<SubscribeMe>(SubscribeMeTag)->setCustomButtonText(strategy->getSubscribeButtonText());
    VantorelLayerBase::onEnter();
}

void EmailCaptureLayer::onExit() {
    VantorelLayerBase::onExit();
    // From here on onDone() does nothing, even if the delayed call from onSubscribed() still
    // arrives.
    doneTarget.reset();
    strategy.reset();
}

void EmailCaptureLayer::onSubscribed() {
    trackAction(Tracker::Parent, Tracker::EmailReportSubscribedFlow2);
    performSelectorWithObjectAfterDelay([this] { onDone(); }, DoneDelay);
}

void EmailCaptureLayer::onSkipped() {
    trackAction(Tracker::Parent, Tracker::EmailReportSkipped);
    onDone();
}

void EmailCaptureLayer::onDone() {
    // Locking keeps the target alive for the length of the call. If no target was set, the
    // selector is not called.
    if (const auto target = doneTarget.lock(); target && doneSelector)
        doneSelector();
}
