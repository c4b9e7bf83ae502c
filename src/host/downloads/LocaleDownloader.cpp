/*
 * Downloads a language's zip, unpacks it on a thread of its own and tells the loading screen how
 * it goes. Each start makes a fresh stop source and stops the one before; its token goes to the
 * fetch, the unpacking and each call of report. As report looks at the token on the main thread,
 * where start also runs, a replaced download cannot slip in a late result.
 */
#include "host/downloads/LocaleDownloader.h"

#include "engine/core/Boxed.h"
#include "engine/core/Controller.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Fetch.h"
#include "host/MethodTable.h"
#include "host/downloads/Archive.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/localisation/VantorelAssetManager.h"
#include "shell/settings/DeploymentSettings.h"

#include <algorithm>
#include <utility>

using namespace engine;
namespace Notification = SharedConstants::Notification;

namespace host {
namespace {

constexpr std::size_t MaxArchiveSize = std::size_t{100} << 20;
constexpr std::size_t MaxUnpackedSize = 2 * MaxArchiveSize;
constexpr std::chrono::minutes Timeout(10);

/// Posts in a later frame, when the loading screen is ready for it, unless the download has been stopped. Any thread.
void report(const std::stop_token& stop, const char* name, std::optional<std::string> text = std::nullopt) {
    controller().getScheduler().runOnMainThread([stop, name, text = std::move(text)] {
        // Checked when the task runs rather than when it is queued, since the download may be
        // replaced in between.
        if (!stop.stop_requested())
            notifications().post(name, text ? box(*text) : nullptr);
    });
}

void reportFailure(const std::stop_token& stop, const std::string& reason) {
    log("A language could not be downloaded: " + reason);
    report(stop, Notification::LoadingLayerOnFailure, reason);
}

} // namespace

LocaleDownloader::~LocaleDownloader() {
    // The unpacker, a member, is joined after this. It watches this source's token, not the one
    // that jthread signals by itself, so without the request the join would last until the whole
    // archive was unpacked.
    stop.request_stop();
}

void LocaleDownloader::addHostMethods() {
    addTextSink(HostClass::AssetManager, "downloadAssetsForLocale",
                [this](const std::string& locale) { start(locale); });
}

void LocaleDownloader::start(const std::string& locale) {
    // The new source is in place before the checks below, so that their failures are reported
    // under a token nobody has stopped. A refused request still ends the earlier download.
    std::exchange(stop, {}).request_stop();
    const std::string& host = DeploymentSettings::current().assetHost;
    if (host.empty())
        return reportFailure(stop.get_token(), "No asset host is set");
    // The code becomes the name of a folder.
    if (std::ranges::count(LocalizationSystem::getSupportedLocales(), locale) == 0)
        return reportFailure(stop.get_token(), "There is no such language");

    report(stop.get_token(), Notification::LoadingLayerOnStart);
    fetch({.url = host + '/' + locale + ".zip",
           .timeout = Timeout,
           .maxBodySize = MaxArchiveSize,
           .stop = stop.get_token(),
           .onProgress = [](int percent) { notifications().post(Notification::LoadingLayerProgressBar, box(percent)); },
           .onResponse = [this, locale](HttpResponse response) { onResponse(locale, std::move(response)); }});
}

void LocaleDownloader::onResponse(const std::string& locale, HttpResponse response) {
    // Taken here, on the main thread, since start may replace the source while the unpacker runs.
    const std::stop_token token = stop.get_token();
    // Being offline has a notification of its own, which carries the locale instead of a reason.
    if (!response.error.empty() && !AppDetails::isNetworkReachable())
        return report(token, Notification::LoadingLayerOnError, locale);
    if (!response.succeeded())
        return reportFailure(token, response.describeFailure());

    // An earlier one has been told to stop, and may have been writing to the same place.
    unpacker = {};
    const std::string folder = VantorelAssetManager::getInstance()->getRemoteAssetsFolder() + locale;
    // Assigning this without emptying `unpacker` first would not do: the new thread would already
    // be running when the assignment joined the old one. The closure owns the zip, which
    // installArchive only views.
    unpacker = std::jthread([token, folder, zip = std::move(response.body)] {
        if (const auto failure = installArchive(zip, folder, MaxUnpackedSize, token))
            reportFailure(token, *failure);
        else
            report(token, Notification::LoadingLayerOnSuccess);
    });
}

} // namespace host
