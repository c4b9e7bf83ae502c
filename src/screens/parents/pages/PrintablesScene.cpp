/*
 * Gives the printables page a full screen of its own, outside the parents' area. scene() makes the
 * layer and notes which page is wanted; on entering, the layer adds a white ground, the
 * PrintablesLayer, a close button and a title. Button and title are placed in the band that
 * PageShareOfHeight leaves at the top, and closing pops the scene.
 */
#include "screens/parents/pages/PrintablesScene.h"

#include "engine/core/Controller.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "screens/parents/ParentScene.h"
#include "screens/parents/pages/PageView.h"
#include "screens/parents/pages/PrintablesLayer.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr const char* CloseAction = "printablesCloseAction";
constexpr int PrintablesSceneTag = ScreenLayerTag;
constexpr int CloseButtonZOrder = 1011;
constexpr float CloseButtonShareOfBand = 0.7f;
// The point 65% up the label sits on the band's middle, which puts the label's centre 15% of its
// height lower.
constexpr Vec2 TitleAnchor{0.5f, 0.65f};

float bandHeight(Size window) {
    return window.height * (1 - PageShareOfHeight);
}

} // namespace

RefPtr<PrintablesScene> PrintablesScene::create() {
    return makeNode<PrintablesScene>();
}

RefPtr<Scene> PrintablesScene::scene(bool appsOnly) {
    auto scene = Scene::create();
    const auto layer = create();
    // Set before the scene enters, because onEnter builds both the page and the title from it.
    layer->appsOnly = appsOnly;
    layer->setName(layer->className());
    scene->addChild(layer, ScreenLayerZOrder, PrintablesSceneTag);
    return scene;
}

void PrintablesScene::onEnter() {
    VantorelLayerBase::onEnter();
    playHomeMusic();
    addChild(ColorLayer::create(Color::White));
    addChild(createPrintablesLayer());
    addChild(createCloseButton());
    addChild(createTitle());
}

RefPtr<PrintablesLayer> PrintablesScene::createPrintablesLayer() const {
    auto layer = PrintablesLayer::create();
    layer->initWithBackgroundContentSize({winSize.width, winSize.height * PageShareOfHeight}, appsOnly);
    // ParentScene gives its views the same tag, so the layer can be found by one tag in either
    // place.
    layer->setTag(ParentScene::ParentViewTag);
    return layer;
}

RefPtr<Button> PrintablesScene::createCloseButton() {
    const float band = bandHeight(winSize);
    auto button = Button::create(SharedPictures::BackArrow);
    scaleToHeight(*button, CloseButtonShareOfBand * band);
    const Size size = button->getScaledSize();
    // The gap on the left equals the gaps above and below. In a window 800 high the band is 80 and
    // the button 56, which leaves 12 on each of these sides; a button 60 wide then has its centre
    // at x = 12 + 30 = 42.
    button->setPosition({(band - size.height) / 2 + size.width / 2, winSize.height - band / 2});
    button->setZOrder(CloseButtonZOrder);
    button->setName("closeButton");
    button->setTouchCallback([this](Widget& sender, TouchPhase phase) { onCloseClicked(sender, phase); });
    return button;
}

RefPtr<Label> PrintablesScene::createTitle() const {
    auto title = Label::create(getLocaleText(appsOnly ? "More Math Games" : "Critter Sums Activities"),
                               FontUtil::getMPLUSRounded1cExtraBold(), static_cast<float>(FontUtil::largeFontSize()));
    title->enableBold();
    title->setTextColor(Color::Black);
    title->setAnchorPoint(TitleAnchor);
    title->setName("title");
    title->setPosition({winSize.width / 2, winSize.height - bandHeight(winSize) / 2});
    return title;
}

void PrintablesScene::onCloseClicked(Widget& sender, TouchPhase phase) {
    // The button acts as soon as the finger goes down; the later phases of the touch are ignored.
    if (phase != TouchPhase::Began)
        return;
    // The callback is removed before the scene is popped, so a second touch on the button cannot
    // pop another scene.
    sender.setTouchCallback(nullptr);
    VantorelUtil::getSharedInstance()->playBleep();
    trackAction(SharedConstants::Tracker::Printables, CloseAction);
    trackStage(CloseAction);
    controller().popScene();
}
