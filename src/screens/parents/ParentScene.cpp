/*
 * Builds the parents' area and routes each tab through the parental gate to its view. On entering,
 * it sizes the background, puts the panel of tabs in the band left above it, and then selects the
 * starting tab in a deferred call. The panel answers by running that tab's selector, which goes
 * through showBehindGate to a function that makes the view and hands it to replaceView. The tab
 * buttons, selectedTabName and currentTabName all hold localised text, and a tab is found by
 * matching that text, so an untranslated key must not be stored in any of them.
 */
#include "screens/parents/ParentScene.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "screens/parents/ContactUsParentView.h"
#include "screens/parents/FeedbackParentView.h"
#include "screens/parents/TabbedPanel.h"
#include "screens/parents/pages/PrintablesLayer.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
namespace Gate = SharedConstants::Gate;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr auto BackgroundPicture = "Assets/image/vantorel/report/report_background.png";
constexpr auto TabPicture = "Assets/image/vantorel/report/tab.png";

constexpr auto SupportTab = "Support";
constexpr auto PrintablesTab = "Printables";
constexpr auto SubscribeTab = "Subscribe";

// The background hides the foot of each tab.
constexpr int PanelZOrder = 0;
constexpr int BackgroundZOrder = 1;
constexpr int ViewZOrder = 3;

/// What shows behind the tabs, above the background.
constexpr Color BandColour{46, 31, 71};
// In a window 768 high the background takes 684 and leaves a band of 84 for the tabs.
constexpr float ContentHeightShare = 0.890625f;
constexpr float PanelWakeDelay = 0.4f;

} // namespace

RefPtr<Scene> ParentScene::scene(bool gatePassed) {
    return sceneWithSelectedIndex(getLocaleText(SupportTab), gatePassed);
}

// The tab name must be the localised text, as scene() passes it, because the panel looks its
// buttons up by that text. A name that no tab bears selects nothing.
RefPtr<Scene> ParentScene::sceneWithSelectedIndex(const std::string& tabName, bool gatePassed) {
    auto scene = Scene::create();
    scene->addChild(ColorLayer::create(BandColour));
    scene->addChild(makeNode<ParentScene>(tabName, gatePassed), 0, "ParentScene");
    return scene;
}

ParentScene::ParentScene(std::string tabName, bool passed)
    : selectedTabName(std::move(tabName)), currentTabName(getLocaleText(PrintablesTab)), gatePassed(passed) {}

void ParentScene::onEnter() {
    VantorelLayerBase::onEnter();
    setUserInteractionEnabled(true);
    initializeStudentInformation();
    // This must come before addMenuButtons, which takes the height of the band from the
    // backgroundContentSize set here.
    setupBackground();
    addMenuButtons();
    // showView looks the panel up by its tag, so it can run only after addMenuButtons has added
    // one.
    performSelectorWithObjectAfterDelay([this] { showView(); }, 0);
    trackAction(Tracker::Parent, Tracker::Start, Tracker::Unknown);
}

void ParentScene::onExit() {
    VantorelLayerBase::onExit();
    trackAction(Tracker::Parent, Tracker::End, Tracker::Unknown);
}

void ParentScene::setupBackground() {
    backgroundContentSize = {winSize.width, winSize.height * ContentHeightShare};
    const auto sprite = Sprite::create(BackgroundPicture);
    stretchToSize(*sprite, backgroundContentSize);
    sprite->setPosition(backgroundContentSize.centre());
    // onEnter can run more than once, so the background of an earlier stay goes first and the tag
    // keeps naming a single sprite.
    removeChildByTag(BackgroundTag);
    addChild(sprite, BackgroundZOrder, BackgroundTag);
    setBackground(sprite);
}

void ParentScene::addMenuButtons() {
    const float band = winSize.height - backgroundContentSize.height;

    // The tab names this layer as its target, which is what lets the selector capture a plain
    // pointer to it.
    const auto support = TabDetail::create();
    support->initWithNormalImageWithTextWithMarginWithSelectedTopMarginWithTargetWithTouchSelector(
        TabPicture, getLocaleText(SupportTab), this, [this](Node* sender) { onFeedbackTabClicked(sender); },
        winSize.width / 70, band / 3);

    const auto back = Button::create(SharedPictures::BackArrow);
    back->setName("back");
    back->setPosition({winSize.width / 25, winSize.height - band / 2});
    scaleToHeight(*back, 0.7f * band);
    back->setClickCallback([this](Widget&) { handleExitButtonClicked(); });

    const auto detail = TabbedPanelDetail::create();
    // The row starts at the right edge of the back button, a third of the band below its middle.
    // With a window 768 high the row's middle line is at 726 - 28 = 698 and a tab is 96 high, so
    // it spans 650 to 746 and its lowest 34 units lie behind the background, which ends at 684.
    detail->initWithTabDetailsAndStartPosition({support},
                                               back->getPosition() + Vec2(back->getScaledSize().width / 2, -band / 3));

    const auto panel = TabbedPanel::create();
    panel->initWithDetail(detail);
    panel->addButton(back);
    // A panel drops its detail when it exits, so each entry needs a new one. The old panel is
    // removed before the new one is added because getPanel searches by a tag that both carry.
    removeChild(getPanel());
    addChild(panel, PanelZOrder);
}

TabbedPanel* ParentScene::getPanel() const {
    return getChildByTag<TabbedPanel>(TabbedPanel::TabbedPanelTag);
}

// Selecting by name does the same as a tap: it plays the sound, highlights the tab and runs its
// selector, which leads to the gate or straight to the view.
void ParentScene::showView() {
    getPanel()->setSelectedIndexWithSound(selectedTabName, true);
}

bool ParentScene::handleExitButtonClicked() {
    return getUserInteractionEnabled() && VantorelLayerBase::handleExitButtonClicked();
}

void ParentScene::onFeedbackTabClicked(Node*) {
    showBehindGate(Gate::Feedback, Tracker::FeedbackClearedAgeGate, Tracker::FeedbackFailedAgeGate,
                   &ParentScene::actualShowFeedbackAfterAgeGate);
}

void ParentScene::onPrintablesTabClicked(Node*) {
    showBehindGate(Gate::Printables, Tracker::PrintablesClearedAgeGate, Tracker::PrintablesFailedAgeGate,
                   &ParentScene::actualShowPrintablesAfterAgeGate);
}

void ParentScene::onConnectTabClicked(Node*) {
    showBehindGate(Gate::ContactUs, Tracker::ContactUsClearedAgeGate, Tracker::ContactUsFailedAgeGate,
                   &ParentScene::actualShowContactUsAfterAgeGate);
}

// Shows the tab at once if a gate was passed before, or else puts up a gate and shows the tab when
// that is cleared. The tab to show comes as a pointer to a member function, so the three tabs
// share this one path.
void ParentScene::showBehindGate(const char* gateKey, const char* clearedAction, const char* failedAction,
                                 ShowTab show) {
    // Without a gate on screen the cleared action is still tracked, so these visits count like the
    // others.
    if (gatePassed) {
        trackAction(Tracker::Parent, clearedAction);
        (this->*show)();
        return;
    }
    // The view goes up first, so that replaceView has set currentTabName before the delayed call
    // from enableTabbedPanel reads it. Setting gatePassed spares the parent a gate on later tabs.
    const auto onCleared = [this, show] {
        (this->*show)();
        enableTabbedPanel();
        gatePassed = true;
    };
    disableTouches();
    showParentalGate({.key = gateKey,
                      .trackerCategory = Tracker::Parent,
                      .clearedAction = clearedAction,
                      .failedAction = failedAction,
                      .onCleared = onCleared,
                      .onFailed = [this] { enableTabbedPanel(); }});
}

// The view is given its size before replaceView adds it, since it needs the size when it enters.
void ParentScene::actualShowFeedbackAfterAgeGate() {
    const auto view = FeedbackParentView::create();
    view->initWithBackgroundContentSize(backgroundContentSize);
    replaceView(SupportTab, view);
}

void ParentScene::actualShowPrintablesAfterAgeGate() {
    const auto view = PrintablesLayer::create();
    // The false leaves the apps-only parameters out of the page's address.
    view->initWithBackgroundContentSize(backgroundContentSize, false);
    replaceView(PrintablesTab, view);
}

void ParentScene::actualShowContactUsAfterAgeGate() {
    const auto view = ContactUsParentView::create();
    view->initWithBackgroundContentSize(backgroundContentSize);
    replaceView(SubscribeTab, view);
}

// Keeps one view at a time under ParentViewTag, and records its tab for actualEnableTabbedPanel to
// select again.
void ParentScene::replaceView(const char* tabKey, const RefPtr<Node>& view) {
    removeChildByTag(ParentViewTag);
    currentTabName = getLocaleText(tabKey);
    addChild(view, ViewZOrder, ParentViewTag);
}

// The layer and the panel have separate flags: handleExitButtonClicked reads the layer's, and the
// tabs read the panel's.
void ParentScene::setTouches(bool enabled) {
    setUserInteractionEnabled(enabled);
    getPanel()->setUserInteractionEnabled(enabled);
}

void ParentScene::enableTabbedPanel() {
    performSelectorWithObjectAfterDelay([this] { actualEnableTabbedPanel(); }, PanelWakeDelay);
}

// Once Support has cleared its gate, the panel already holds that tab's index. This call then
// renews the highlight and switches the panel's touches on, without a sound and without running
// the selector a second time.
void ParentScene::actualEnableTabbedPanel() {
    getPanel()->setSelectedIndexWithSound(currentTabName, false);
}

void ParentScene::onRateUsInParentsSectionButtonClickedIsTouchStarted(Node*, bool touchStarted) {
    if (touchStarted)
        showStoreDialog(Tracker::RateUsParentsClicked, false);
}

bool ParentScene::isTablet() {
    return VantorelUtil::isTablet();
}
