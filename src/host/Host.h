#pragma once

#include "host/Options.h"
#include "host/alerts/AlertPresenter.h"
#include "host/downloads/LocaleDownloader.h"
#include "host/downloads/WorksheetDownloader.h"
#include "host/storage/AnalyticsFile.h"
#include "host/storage/DataFolder.h"

#include <memory>

namespace engine {
class Application;
class OffscreenView;
class RecordingView;
class Window;
} // namespace engine

namespace host {

/// The desktop as the game's device: its folders, its screen, its sound and the static methods that the game calls.
/// The program, the play driver and the tests all start the game through this. One in a process, on the main thread.
class Host {
public:
    /// Readies the engine, without launching the game. Throws a std::runtime_error whose text is one line for the user
    /// when there are no assets, no display, or no data folder to be had.
    explicit Host(const Options& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Creates the application and runs its launch; its first scene enters with the next frame.
    /// This and every frame after it may throw a DatabaseError.
    void launch();
    /// Plays in real time until the window is closed. A headless host has no loop: its owner runs the frames.
    void run();

    /// What minimising and restoring the window do, for a host without one. The game must be launched.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground; }

    engine::RecordingView& getView() const { return *view; }
    /// The view of a headless host, with the addresses that were opened and the clipboard.
    engine::OffscreenView& getOffscreenView() const;
    const DataFolder& getDataFolder() const { return dataFolder; }
    /// Null when none is showing.
    const Alert* getShownAlert() const { return alerts.getShownAlert(); }

private:
    Screen openDisplay(const Options& options);
    void addApplicationMethods();
    void warnThatSavingFailed();
    void navigateToHome();

    DataFolder dataFolder;
    AnalyticsFile analytics;
    AlertPresenter alerts;
    LocaleDownloader localeDownloader;
    WorksheetDownloader worksheetDownloader;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::RecordingView> view;
    std::unique_ptr<engine::Application> application;
    bool inBackground = false;
    bool warnedOfSaving = false;
};

} // namespace host
