/*
 * Fetches one language's assets behind a loading screen and reports each stage to analytics and
 * tracking. Entering the screen asks the asset manager for the download, and the outcome comes
 * back through notifications that the loading layer passes on. Success closes the screen at once,
 * a failure with a reason shows an alert first, and an error may offer another try. Cancelling and
 * giving up both post a failure without a reason, so that the layer's failure callback runs and
 * the screen closes without a second alert.
 */
#include "screens/loading/LocalizedAssetLoadingLayerStrategy.h"

#include "engine/core/Boxed.h"
#include "engine/scene/Label.h"
#include "services/analytics/RaiseEvent.h"
#include "services/tracking/Tracking.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/LocaleText.h"
#include "shell/localisation/VantorelAssetManager.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/NativeAlert.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
using namespace SharedConstants;

namespace {

// This figure only fills the alert's text. Whoever posts the error decides when storage is low.
constexpr int RequiredMegabytes = 100;

void postFailure() {
    VantorelUtil::postNotification(Notification::LoadingLayerOnFailure);
}

} // namespace

RefPtr<LocalizedAssetLoadingLayerStrategy>
LocalizedAssetLoadingLayerStrategy::create(const std::string& locale, const std::string& source, bool startsAtOnce) {
    return makeRef<LocalizedAssetLoadingLayerStrategy>(locale, source, startsAtOnce);
}

LocalizedAssetLoadingLayerStrategy::LocalizedAssetLoadingLayerStrategy(std::string locale, std::string source,
                                                                       bool startsAtOnce)
    : locale(std::move(locale)), source(std::move(source)), startsAtOnce(startsAtOnce) {}

void LocalizedAssetLoadingLayerStrategy::initTitle(Label& title) {
    title.setString(getLocaleText("Downloading Assets..."));
}

void LocalizedAssetLoadingLayerStrategy::onEnter(LoadingLayer&) {
    // This runs each time the layer enters. The layer is already listening by then, so the start
    // notification below reaches it.
    VantorelAssetManager::getInstance()->downloadAssetsForLocale(locale);
    if (startsAtOnce)
        VantorelUtil::postNotification(Notification::LoadingLayerOnStart);
}

void LocalizedAssetLoadingLayerStrategy::onExit(LoadingLayer&) {
    reportScreenEvent(Event::LoadingScreenClosed);
}

void LocalizedAssetLoadingLayerStrategy::onStart(LoadingLayer&) {
    // The layer passes on every start notification, but the screen and the request are reported
    // only for the first.
    if (std::exchange(started, true))
        return;
    trackStage(Event::LoadingScreenShown);
    reportScreenEvent(Event::LoadingScreenShown);
    reportDownloadEvent(Event::LocaleDownloadRequested);
}

void LocalizedAssetLoadingLayerStrategy::onCloseButtonClicked() {
    CLSLOG("AssetManagerLoadingSceneStrategy| onCloseButtonClicked");
    // The download stops before the alert shows, but the reports and the failure wait until the
    // alert is closed. The failure has no reason, so a cancelled download isn't reported as a
    // failed one too.
    VantorelAssetManager::getInstance()->stopDownload();
    announceGoingBack("Download Cancelled", [this] {
        reportScreenEvent(Event::LoadingScreenCloseButtonClicked);
        reportDownloadEvent(Event::LocaleDownloadCancelled);
        postFailure();
    });
}

void LocalizedAssetLoadingLayerStrategy::onSuccess(RefCounted*) {
    reportDownloadEvent(Event::LocaleDownloadSucceeded);
    removeLoadingLayer();
}

void LocalizedAssetLoadingLayerStrategy::onFailure(RefCounted* reason) {
    // No reason means that the user has already been told or that there is nothing to tell, so the
    // screen just closes.
    if (!reason)
        return removeLoadingLayer();
    const auto* text = unbox<std::string>(reason);
    // The text is copied because the payload may be gone when the alert closes. A reason that
    // isn't a boxed string is reported as "unknown".
    announceGoingBack("Download Failed", [this, reasonText = text ? *text : "unknown"] {
        reportFailure(reasonText);
        removeLoadingLayer();
    });
}

void LocalizedAssetLoadingLayerStrategy::onError(RefCounted* error) {
    const auto* wanted = unbox<std::string>(error);
    // The test is on the pointer and not on the number, so even a boxed 0 means low storage. A
    // boxed locale counts as a network error only while the network is unreachable; with the
    // network up, the same payload ends in a plain failure. The storage retry restarts the
    // manager's download, while the network retry asks anew for the locale in the payload.
    if (unbox<int>(error))
        offerRetry("Low Storage Space",
                   formatLocaleText("Require %d MB of free space to proceed with the download of assets.",
                                    {RequiredMegabytes}),
                   PropertyValue::Storage, [] { VantorelAssetManager::getInstance()->restartDownload(); });
    else if (wanted && !wanted->empty() && !AppDetails::isNetworkReachable())
        offerRetry("No Internet Connectivity",
                   getLocaleText("Need Internet to download the assets.\nTry again once connected."),
                   PropertyValue::Network,
                   [code = *wanted] { VantorelAssetManager::getInstance()->downloadAssetsForLocale(code); });
    else
        postFailure();
}

void LocalizedAssetLoadingLayerStrategy::removeLoadingLayer() {
    // The notification names no layer, so every loading layer that is listening removes itself.
    VantorelUtil::postNotification(Notification::LoadingLayerOnEnd);
}

void LocalizedAssetLoadingLayerStrategy::announceGoingBack(const std::string& titleKey,
                                                           std::function<void()> onClosed) {
    // The callers' closures hold a bare "this". It stays valid because keptAlive is stored next to
    // them until the alert lets go of its callback.
    NativeAlert::showWithCallback(
        getLocaleText(titleKey), getLocaleText("Going back to previous locale."), getLocaleText("Ok"), "", "", 0,
        [keptAlive = RefPtr(this), onClosed = std::move(onClosed)](int, NativeAlert::ButtonType) { onClosed(); });
}

void LocalizedAssetLoadingLayerStrategy::offerRetry(const std::string& titleKey, const std::string& message,
                                                    const std::string& reason, std::function<void()> retry) {
    // Only the first two buttons do anything. The loading screen stays up while the user decides,
    // and after a retry it goes on showing the same download. Giving up reports the reason here,
    // because the failure posted next carries none.
    const auto onAnswer = [self = RefPtr(this), reason, retry = std::move(retry)](int, NativeAlert::ButtonType button) {
        if (button == NativeAlert::ButtonType::First) {
            retry();
            CLSLOG("VantorelAssetManager| Try again");
        } else if (button == NativeAlert::ButtonType::Second) {
            CLSLOG("VantorelAssetManager| Cancel");
            self->reportFailure(reason);
            postFailure();
        }
    };
    NativeAlert::showWithCallback(getLocaleText(titleKey), message, getLocaleText("Try again"), getLocaleText("Cancel"),
                                  "", 0, onAnswer);
}

void LocalizedAssetLoadingLayerStrategy::reportScreenEvent(const std::string& event) const {
    report(event, {{Property::Flow, Event::LocaleDownload}});
}

void LocalizedAssetLoadingLayerStrategy::reportDownloadEvent(const std::string& event) const {
    report(event, {{Property::Locale, locale}});
}

void LocalizedAssetLoadingLayerStrategy::reportFailure(const std::string& reason) const {
    report(Event::LocaleDownloadFailed, {{Property::Locale, locale}, {Property::Reason, reason}});
}

void LocalizedAssetLoadingLayerStrategy::report(const std::string& event,
                                                vantorel::analytics::EventProperties properties) const {
    // The source is added here so that no event goes out without it. A failure for "fr" asked for
    // by "home" sends the locale, the reason and "home" to analytics, and tracks the event's name
    // with "home" under the locale download.
    properties[Property::Source] = source;
    vantorel::analytics::raiseEvent(event, std::move(properties));
    trackAction(Event::LocaleDownload, event, source);
}
