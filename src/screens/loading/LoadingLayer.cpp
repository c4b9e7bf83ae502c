/*
 * Shows a backdrop, a title, an animated character and a progress bar over some work, and passes
 * each turn of that work to a strategy. Entering the scene subscribes the layer to the
 * notifications; the first start builds the elements, and progress moves the bar. An outcome goes
 * to the matching callback and then to the strategy, but the layer stays until the end
 * notification removes it. Leaving the scene ends the subscriptions and releases the character and
 * the bar.
 */
#include "screens/loading/LoadingLayer.h"

#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "presentation/characters/Zupo.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int LoadingLayerZOrder = 10000;
constexpr int LoadingLayerSceneTag = ScreenLayerTag;

constexpr auto BackgroundPath = "ui-assets/background.png";
constexpr auto BarPath = "Assets/image/vantorel/loading/candy_counter_bar_long.png";
constexpr auto BarFramePath = "Assets/image/vantorel/loading/counter_background_long.png";

} // namespace

// The z-order is set on the layer itself because some callers, such as the launch download, add it
// to their scene without giving one.
RefPtr<LoadingLayer> LoadingLayer::create(RefPtr<LoadingLayerStrategy> strategy) {
    auto layer = makeNode<LoadingLayer>(std::move(strategy));
    layer->setZOrder(LoadingLayerZOrder);
    return layer;
}

RefPtr<Scene> LoadingLayer::scene(RefPtr<LoadingLayerStrategy> strategy) {
    auto scene = Scene::create();
    scene->addChild(create(std::move(strategy)), LoadingLayerZOrder, LoadingLayerSceneTag);
    return scene;
}

void LoadingLayer::setupCallbacks(Callback success, Callback failure) {
    successCallback = std::move(success);
    failureCallback = std::move(failure);
}

void LoadingLayer::onEnter() {
    VantorelLayerBase::onEnter();

    using namespace SharedConstants::Notification;
    auto& centre = notifications();
    // The observers are registered before the strategy hears of the entry, because it may post the
    // start notification from its own onEnter, and the layer would miss it otherwise.
    centre.addObserver(this, LoadingLayerOnStart, [this] { onStart(); });
    centre.addObserver(this, LoadingLayerOnEnd, [this] { removeFromParent(); });
    centre.addObserver(this, LoadingLayerProgressBar, [this](RefCounted* progress) { onProgress(progress); });
    centre.addObserver(this, LoadingLayerOnSuccess, [this](RefCounted* result) { onSuccess(result); });
    centre.addObserver(this, LoadingLayerOnFailure, [this](RefCounted* reason) { onFailure(reason); });
    // An error runs neither callback. The failure callback follows only if a failure notification
    // is posted as well, which is for the strategy to decide.
    centre.addObserver(this, LoadingLayerOnError, [this](RefCounted* error) { strategy->onError(error); });
    strategy->onEnter(*this);
}

void LoadingLayer::onExit() {
    VantorelLayerBase::onExit();
    // The strategy's onExit comes after this, so nothing that it posts from there can reach the
    // layer again.
    notifications().removeAllObservers(this);
    strategy->onExit(*this);
    // A layer that leaves before any start notification has no character to stop.
    if (zupo) {
        zupo->stopMovingSideways();
        zupo->onBeforeExit();
    }
    zupo.reset();
    progressBar.reset();
    TextureCache::instance().removeUnusedTextures();
}

void LoadingLayer::onStart() {
    // The exchange returns the old value, so only the first start builds the elements. The
    // character must come before the progress bar, which is placed by its position.
    if (!std::exchange(elementsAdded, true)) {
        addBackdrop();
        addCloseButton();
        addTitle();
        addZupo();
        addProgressBar();
    }
    strategy->onStart(*this);
}

void LoadingLayer::onProgress(RefCounted* progress) {
    if (!progress)
        return;
    // Only a boxed int from 0 to 100 moves the bar: 45 sets it to 45, while 120 leaves it as it
    // was. The strategy gets the payload in both cases, even before the bar exists.
    if (const int* percent = unbox<int>(progress); percent && *percent >= 0 && *percent <= 100 && progressBar)
        progressBar->setPercent(static_cast<float>(*percent));
    strategy->onUpdateProgressBar(progress);
}

void LoadingLayer::onSuccess(RefCounted* result) {
    if (successCallback)
        successCallback(result);
    strategy->onSuccess(result);
}

void LoadingLayer::onFailure(RefCounted* reason) {
    if (failureCallback)
        failureCallback(reason);
    strategy->onFailure(reason);
}

void LoadingLayer::addBackdrop() {
    const auto backdrop = Sprite::create(getLocaleFileName(BackgroundPath));
    scaleToCover(*backdrop, winSize);
    backdrop->setAnchorPoint(anchor::BottomLeft);
    // The strategy sees each element after its defaults are set and before it joins the layer, so
    // what it changes here wins.
    strategy->initBackground(*backdrop);
    addChild(backdrop);
}

void LoadingLayer::addCloseButton() {
    const auto button = Button::create();
    button->setName("close");
    button->setTitleLabel(Label::create("X", FontUtil::buttonFont(), FontUtil::largeFontSize()));
    // The larger side is used for both offsets: a 30 by 40 button in an 800 by 600 window goes to
    // (760, 560), equally far from the right and top edges.
    const float side = std::max(button->getContentSize().width, button->getContentSize().height);
    button->setPosition({winSize.width - side, winSize.height - side});
    button->setClickCallback([this](Widget&) { onCloseButtonClicked(); });
    strategy->initCloseButton(*button);
    addChild(button);
}

void LoadingLayer::addTitle() {
    const auto title = Label::create(getLocaleText("Loading..."), FontUtil::sfCompactRoundedSemiboldFont(),
                                     FontUtil::largerFontSize());
    title->setAnchorPoint(anchor::Top);
    // The top edge ends up half a label below the window's: a label 40 high in a window 600 high
    // has its top at 580. The height is that of the default text, since the strategy sets its own
    // afterwards.
    title->setPosition({winSize.width / 2, winSize.height - title->getContentSize().height / 2});
    strategy->initTitle(*title);
    addChild(title);
}

void LoadingLayer::addZupo() {
    zupo = Zupo::create();
    zupo->initCharacter(Zupo::Ecstatic);

    Node* skeleton = zupo->getCharacterNode();
    // The box is measured before the scale is set, so its width must be multiplied by the factor
    // below. With a width of 200 and a factor of 1.5, the character stands 30 left of the centre.
    const Size box = skeleton->getBoundingBox().size;
    const float factor = ratio(winSize.height / 2, box.height);
    skeleton->setScale(factor);
    zupo->onAboutToMoveSideways();
    zupo->setPosition({winSize.width / 2 - 0.1f * box.width * factor, winSize.height / 4});
    strategy->initLoadingAnimation(*zupo);
    addChild(zupo->getRootNode());
}

void LoadingLayer::addProgressBar() {
    const auto frame = Sprite::create(getLocaleFileName(BarFramePath));
    frame->setAnchorPoint(anchor::BottomLeft);

    progressBar = LoadingBar::create(getLocaleFileName(BarPath));
    // The bar follows the character, even if the strategy has just moved it. By default that is an
    // eighth of the window's height, or 75 of 600.
    progressBar->setPosition({winSize.width / 2, zupo->getPosition().y / 2});
    // The scale is worked out from the frame's width, and the frame takes it on as a child of the
    // bar, so the two stretch together.
    progressBar->setScaleX(ratio(winSize.width / 2, frame->getContentSize().width));
    progressBar->addChild(frame, -1);
    strategy->initProgressBar(*progressBar);
    addChild(progressBar);
}
