#pragma once

#include "screens/loading/LoadingLayerStrategy.h"
#include "shell/app/VantorelLayerBase.h"

/// The screen that covers a download. The six "LoadingLayer..." notifications drive it: it shows nothing before the
/// start, and removes itself at the end.
class LoadingLayer : public VantorelLayerBase {
public:
    /// Gets the notification's payload, which may be null.
    using Callback = std::function<void(engine::RefCounted*)>;

    static engine::RefPtr<LoadingLayer> create(engine::RefPtr<LoadingLayerStrategy> strategy);
    static engine::RefPtr<engine::Scene> scene(engine::RefPtr<LoadingLayerStrategy> strategy);

    explicit LoadingLayer(engine::RefPtr<LoadingLayerStrategy> strategy) : strategy(std::move(strategy)) {}

    /// Each runs before the strategy hears of the outcome, and may be empty.
    void setupCallbacks(Callback success, Callback failure);

    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "LoadingLayer"; }

    void onCloseButtonClicked() { strategy->onCloseButtonClicked(); }

    /// Both are null until the screen shows.
    Zupo* getZupo() const { return zupo.get(); }
    engine::LoadingBar* getProgressBar() const { return progressBar.get(); }
    LoadingLayerStrategy* getLoadingLayerStrategy() const { return strategy.get(); }
    /// Before the layer enters the scene.
    void setLoadingLayerStrategy(engine::RefPtr<LoadingLayerStrategy> value) { strategy = std::move(value); }

private:
    void onStart();
    void onProgress(engine::RefCounted* progress);
    void onSuccess(engine::RefCounted* result);
    void onFailure(engine::RefCounted* reason);

    void addBackdrop();
    void addCloseButton();
    void addTitle();
    void addZupo();
    void addProgressBar();

    engine::RefPtr<Zupo> zupo;
    engine::RefPtr<engine::LoadingBar> progressBar;
    engine::RefPtr<LoadingLayerStrategy> strategy;
    Callback successCallback;
    Callback failureCallback;
    bool elementsAdded = false;
};
