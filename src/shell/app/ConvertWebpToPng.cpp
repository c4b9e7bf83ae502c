/*
 * Builds the intro on entering, with the landscape at the back and the intro layer in front, and
 * swaps in Home when that layer reports its end. The node carries IntroLayerName, by which the
 * back key handler recognises this scene.
 */
#include "shell/app/ConvertWebpToPng.h"

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/home/Home.h"
#include "screens/home/HomePictures.h"
#include "screens/intro/IntroLayer.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr int IntroLayerZOrder = 100;

} // namespace

RefPtr<ConvertWebpToPng> ConvertWebpToPng::create() {
    return makeNode<ConvertWebpToPng>();
}

RefPtr<Scene> ConvertWebpToPng::scene() {
    auto scene = Scene::create();
    scene->addChild(create(), 0, IntroLayerName);
    return scene;
}

void ConvertWebpToPng::onEnter() {
    VantorelLayerBase::onEnter();
    CLSLOG("Converting onEnter");
    setupBackgroundMode(HomePictures::Background, BackgroundMode::Cover);

    const auto land = Sprite::create(HomePictures::Land);
    scaleToWidth(*land, winSize.width);
    land->setPosition(winSize.at({0.5f, 0.25f}));
    addChild(land);

    playIntroMusic();
    // The high order keeps the intro in front of the background, which sits at 0.
    addChild(IntroLayer::create(), IntroLayerZOrder);
    setUserInteractionEnabled(true);
}

void ConvertWebpToPng::onIntroLayerExit() {
    // Set before the call, because moveToHome() checks it and would otherwise return without
    // changing the scene.
    mayMoveToHome = true;
    moveToHome();
}

void ConvertWebpToPng::moveToHome() {
    if (mayMoveToHome)
        controller().replaceScene(Home::scene(true));
}
