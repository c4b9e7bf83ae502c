#pragma once

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "host/Host.h"
#include "support/Gestures.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

class StudentModel;

namespace support {

/// The fixture for tests of the game: the real host without a display, the built assets, an empty data folder and a
/// running empty scene. By default the device is a tablet of 1024 x 768 points at scale 2, in English of no country.
/// Chance is seeded. Time and touches come from Gestures.h.
class GameTest : public testing::Test {
protected:
    /// The folders and `headless` are filled in: `MyTest() : GameTest({.screen = host::Screen::Phone}) {}`.
    explicit GameTest(const host::Options& options = {});
    ~GameTest() override;

    /// Copies the seed and opens the database, as the launch does.
    static void bootstrapDatabase();
    /// Opens the database if need be, creates a student and logs them in.
    static engine::RefPtr<StudentModel> logInStudent(const std::string& name = "Ada",
                                                     const std::string& gradeCode = "KG");
    /// Loads the sheets whose frames every screen uses, as the launch does.
    static void loadSpriteSheets();
    /// The whole launch; the game's first scene is running afterwards, alone on the stack.
    void launch();

    static engine::Scene& scene() { return *engine::controller().getRunningScene(); }
    /// Adds the node to the running scene, and hands it back.
    template <class T>
    static engine::RefPtr<T> show(engine::RefPtr<T> node) {
        scene().addChild(node);
        return node;
    }
    /// Pushes the scene and runs a frame, so that it has entered.
    static void pushScene(const engine::RefPtr<engine::Scene>& next);

    /// Taps a button of the alert that is showing, counting from 0.
    static void answerAlert(std::size_t button);
    /// Makes the host answer so from now on; call it before the game first asks.
    static void pretendPackageIs(const std::string& packageId);

    /// The "record" of each line of the analytics file whose "EventName" is `name`, as JSON text.
    std::vector<std::string> analyticsEvents(const std::string& name) const;
    const std::vector<std::string>& openedUrls() const;
    /// For looking at while working on a test.
    void saveScreenshot(const std::string& path) const;

    TemporaryDirectory dataDirectory;
    std::vector<std::string> logLines;
    /// One line for each asset that was missing or damaged.
    std::vector<std::string> assetProblems;
    /// The path of each sound and track that has started.
    std::vector<std::string> playedSounds;
    host::Host host;
};

} // namespace support
