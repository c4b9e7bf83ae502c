#include "host/Host.h"

#include "engine/audio/Audio.h"
#include "engine/core/Controller.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/window/MainLoop.h"
#include "engine/window/OffscreenView.h"
#include "engine/window/Window.h"
#include "engine/window/WindowView.h"
#include "host/MethodTable.h"
#include "host/Product.h"
#include "host/StartError.h"
#include "host/device/DeviceDetails.h"
#include "host/device/FontTable.h"
#include "host/device/SoundDevice.h"
#include "host/device/SystemLocale.h"
#include "host/storage/Stores.h"
#include "shell/app/AppController.h"
#include "shell/util/Notice.h"

#include <malloc.h>

#include <cstdio>
#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace host {
namespace {

constexpr const char* WindowIcon = "icon.png";

std::string findAssets(const Options& options) {
    const fs::path folder = options.assetsDirectory.empty()
                                ? fs::read_symlink("/proc/self/exe").parent_path() / "assets"
                                : fs::absolute(options.assetsDirectory);
    if (!fs::is_directory(folder))
        throw StartError("the game's pictures and sounds are missing: there is no folder " + folder.string());
    return folder;
}

SystemLocale localeOf(const Options& options) {
    if (options.locale)
        return SystemLocale::parse(*options.locale);
    return options.headless ? SystemLocale() : SystemLocale::fromEnvironment();
}

Size sizeOf(PixelSize pixels) {
    return {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
}

/// Once a large block has been freed, glibc serves the next from its heaps, one to a thread, and seldom gives them
/// back. Decoded pictures come and go all the time, so they would leave tens of MiB behind.
void returnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    constexpr int LargeBlockBytes = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

void writeToStandardError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

Host::Host(const Options& options) : dataFolder(options.dataDirectory), analytics(dataFolder.getAnalyticsPath()) {
    returnLargeBlocksToTheSystem();
    if (options.verbose)
        setLogSink(writeToStandardError);
    FileUtils::instance().setAssetRoot(findAssets(options));
    FileUtils::instance().setWritablePath(dataFolder.getPath());
    loadFontTable();
    // The window takes a while to open, and other threads can read meanwhile.
    AppController::prefetchFirstScreen();

    const Screen screen = openDisplay(options);
    controller().setView(view.get());
    if (!options.headless)
        openSoundDevice(options.verbose);

    addApplicationMethods();
    addDeviceMethods(*view, screen.tablet, localeOf(options));
    addStoreMethods(dataFolder);
    analytics.addHostMethods();
    alerts.addHostMethods();
    localeDownloader.addHostMethods();
    worksheetDownloader.addHostMethods();
    KeyValueStore::setFailureWatcher([this] { warnThatSavingFailed(); });
}

Host::~Host() {
    KeyValueStore::setFailureWatcher(nullptr);
    try {
        controller().shutDown();
    } catch (const std::exception& error) {
        // A screen that leaves may meet the failing disk that is already ending the game.
        log(std::string("While closing: ") + error.what());
    }
    Settings::instance().flush();
    Audio::instance().closeDevice();
    hostMethods().clear();
}

void Host::launch() {
    application = std::make_unique<AppController>();
    if (!application->didFinishLaunching())
        throw StartError("the game could not start");
}

void Host::run() {
    MainLoop(dynamic_cast<WindowView&>(*view), *application).run();
}

void Host::enterBackground() {
    if (!std::exchange(inBackground, true))
        application->didEnterBackground();
}

void Host::enterForeground() {
    if (std::exchange(inBackground, false))
        application->willEnterForeground();
}

OffscreenView& Host::getOffscreenView() const {
    return dynamic_cast<OffscreenView&>(*view);
}

Screen Host::openDisplay(const Options& options) {
    if (options.headless) {
        const Screen screen = options.screen.value_or(Screen::Tablet);
        view = std::make_unique<OffscreenView>(sizeOf(screen.frame), screen.dpi);
        return screen;
    }
    window = std::make_unique<Window>(
        Window::Options{ProductName, options.windowSize.value_or(PixelSize()), options.fullscreen});
    window->setIcon(WindowIcon);
    const Screen screen = options.screen.value_or(Screen::tabletShapedLike(window->getStartSize()));
    view = std::make_unique<WindowView>(*window, sizeOf(screen.frame), screen.dpi);
    return screen;
}

void Host::addApplicationMethods() {
    addTextSink(HostClass::Logger, "LOG",
                [](std::string_view line) { log(line.substr(0, line.size() - (line.ends_with('\n') ? 1 : 0))); });
    addGetter(HostClass::Activity, "navigateToHome", HostSignature::Bool, [this] {
        navigateToHome();
        return true;
    });
    // No desktop version has kept its data in another form.
    addGetter(HostClass::Migrator, "migrate", HostSignature::Void, [] { return HostValue(); });
    // The host keeps no assets beside the packaged ones.
    addGetter(HostClass::AssetManager, "getAssetPath", HostSignature::String, [] { return std::string(); });
    addTextSink(HostClass::Rating, "showInAppRatingPopup",
                [](const std::string&) { log("The game asked for a rating, but there is no store to give it in"); });
    // The address stays on this machine, where the game has stored it, so there is no server to wait for.
    addTextSink(HostClass::EmailReports, "registerEmail", [](const std::string&) {
        controller().getScheduler().runOnMainThread([] { notifications().post(HostNotification::EmailRegistered); });
    });
}

void Host::warnThatSavingFailed() {
    // Not now, since the launch may not yet have laid out the screen or chosen the language.
    controller().getScheduler().runOnMainThread([this] {
        // Once is enough: the game can go on, and every later change tries again.
        if (std::exchange(warnedOfSaving, true))
            return;
        showNotice("str_not_saved_title", "str_not_saved_message");
    });
}

void Host::navigateToHome() {
    if (window)
        window->minimize();
    else if (application)
        enterBackground();
}

} // namespace host
