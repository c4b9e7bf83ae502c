#pragma once

#include "engine/core/RefPtr.h"
#include "screens/loading/LoadingLayerStrategy.h"
#include "services/analytics/EventProperties.h"

#include <functional>
#include <string>

/// Makes a loading screen fetch the assets of one language.
///
/// An error is a boxed int when storage is low, and the locale as a boxed string when the network is missing.
class LocalizedAssetLoadingLayerStrategy : public LoadingLayerStrategy {
public:
    /// `source` names the screen that asked. Unless it starts at once, the screen waits for the download side to post
    /// "LoadingLayerOnStart".
    static engine::RefPtr<LocalizedAssetLoadingLayerStrategy> create(const std::string& locale,
                                                                     const std::string& source, bool startsAtOnce);
    LocalizedAssetLoadingLayerStrategy(std::string locale, std::string source, bool startsAtOnce);

    void initTitle(engine::Label& title) override;
    void onEnter(LoadingLayer& layer) override;
    void onExit(LoadingLayer& layer) override;
    void onStart(LoadingLayer& layer) override;
    void onCloseButtonClicked() override;
    void onUpdateProgressBar(engine::RefCounted*) override {}
    void onSuccess(engine::RefCounted* result) override;
    void onFailure(engine::RefCounted* reason) override;
    void onError(engine::RefCounted* error) override;

    static void removeLoadingLayer();

private:
    // An alert may outlast the screen, so both keep the strategy alive until it is closed.
    void announceGoingBack(const std::string& titleKey, std::function<void()> onClosed);
    void offerRetry(const std::string& titleKey, const std::string& message, const std::string& reason,
                    std::function<void()> retry);

    void reportScreenEvent(const std::string& event) const;
    void reportDownloadEvent(const std::string& event) const;
    void reportFailure(const std::string& reason) const;
    void report(const std::string& event, vantorel::analytics::EventProperties properties) const;

    std::string locale;
    std::string source;
    bool startsAtOnce;
    bool started = false;
};
