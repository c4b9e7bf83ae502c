#pragma once

#include "engine/core/RefCounted.h"

namespace engine {
class Button;
class Label;
class LoadingBar;
class Sprite;
} // namespace engine

class LoadingLayer;
class Zupo;

/// What a loading screen says, and what it does about each turn of the work that it covers.
class LoadingLayerStrategy : public engine::RefCounted {
public:
    // Each element of the screen is shown to the strategy once it is built.
    virtual void initBackground(engine::Sprite&) {}
    virtual void initCloseButton(engine::Button&) {}
    virtual void initTitle(engine::Label& title) = 0;
    virtual void initLoadingAnimation(Zupo&) {}
    virtual void initProgressBar(engine::LoadingBar&) {}

    virtual void onEnter(LoadingLayer& layer) = 0;
    virtual void onExit(LoadingLayer& layer) = 0;
    /// At every start notification.
    virtual void onStart(LoadingLayer& layer) = 0;
    virtual void onCloseButtonClicked() = 0;

    // These get the notification's payload, which may be null in all but the first.
    virtual void onUpdateProgressBar(engine::RefCounted* progress) = 0;
    virtual void onSuccess(engine::RefCounted* result) = 0;
    virtual void onFailure(engine::RefCounted* reason) = 0;
    virtual void onError(engine::RefCounted* error) = 0;
};
