/*
 * Runs the real host headless on a temporary data folder, and gathers what the game does so that
 * tests can check it. Listeners set in the constructor append log lines, asset problems and sounds
 * to the fixture's vectors, and the destructor removes them; analytics and opened addresses are
 * read on demand from the host's file and view. A test either pushes scenes on top of the empty
 * one or calls launch, which starts again from an empty stack.
 */
#include "support/GameTest.h"

#include "data/FacadeFactory.h"
#include "data/SQLDataStore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/TextParsing.h"
#include "engine/window/OffscreenView.h"
#include "host/MethodTable.h"
#include "host/alerts/AlertDialog.h"
#include "shell/SharedConstants.h"
#include "shell/app/Display.h"
#include "shell/settings/Session.h"
#include "support/Nodes.h"
#include "support/Paths.h"

#include <mutex>

using namespace engine;

namespace support {
namespace {

host::Options completed(host::Options options, const TemporaryDirectory& dataDirectory) {
    // These three replace whatever the caller gave; the other options, such as the screen, pass
    // through.
    options.dataDirectory = dataDirectory.path();
    options.assetsDirectory = assetsDirectory();
    options.headless = true;
    return options;
}

} // namespace

// `dataDirectory` is declared before `host`, so its path exists when the host is built and the
// folder outlives the host. Keep that order in the class.
GameTest::GameTest(const host::Options& options) : host(completed(options, dataDirectory)) {
    random::seed(1);
    if (!options.verbose) {
        // The lock allows for lines from several threads. A mutex can be neither copied nor moved,
        // so the lambda holds it by shared pointer, and its copies lock the same one. With
        // `verbose` this sink is not set and gathers nothing in `logLines`.
        setLogSink([this, mutex = std::make_shared<std::mutex>()](std::string_view line) {
            const std::scoped_lock lock(*mutex);
            logLines.emplace_back(line);
        });
    }
    setAssetProblemWatcher([this](std::string_view line) { assetProblems.emplace_back(line); });
    Audio::instance().setPlayListener([this](const Audio::Request& request) { playedSounds.push_back(request.path); });

    setUpDisplay();
    pushScene(Scene::create());
}

GameTest::~GameTest() {
    // The three listeners capture `this`, so they must be gone before the vectors they append to.
    setLogSink(nullptr);
    setAssetProblemWatcher(nullptr);
    Audio::instance().setPlayListener(nullptr);
}

void GameTest::bootstrapDatabase() {
    SQLDataStore::bootstrapPersistantStoreIfRequired(false);
}

RefPtr<StudentModel> GameTest::logInStudent(const std::string& name, const std::string& gradeCode) {
    bootstrapDatabase();
    // The code must be one that the database has, since the grade found is used at once for its
    // id.
    const auto grade = FacadeFactory::getSharedGradeFacadeInstance()->findByGradeCode(gradeCode);
    auto student =
        FacadeFactory::getSharedStudentFacadeInstance()->findOrCreateStudentAndGrade(name, grade->getEntityId());
    Session::getSharedInstance()->beginSessionFor(student.get());
    return student;
}

void GameTest::loadSpriteSheets() {
    loadSharedSpriteSheets();
}

void GameTest::launch() {
    // The launch expects an empty stack.
    controller().shutDown();
    // The view is set again after the shutdown, so that it is in place when the host launches.
    controller().setView(&host.getView());
    host.launch();
    runFrames();
}

void GameTest::pushScene(const RefPtr<Scene>& next) {
    controller().pushScene(next);
    runFrames();
}

void GameTest::answerAlert(std::size_t button) {
    const Node* node = findDescendant(controller().getOverlay(), host::AlertDialog::buttonName(button));
    // A failed ASSERT leaves only this function: nothing is tapped, but the calling test goes on.
    ASSERT_NE(node, nullptr) << "no alert with such a button is showing";
    tap(centreOf(*node));
}

void GameTest::pretendPackageIs(const std::string& packageId) {
    host::addGetter(HostClass::AppDetails, "getPackageName", HostSignature::String, [packageId] { return packageId; });
}

std::vector<std::string> GameTest::analyticsEvents(const std::string& name) const {
    // While there is no file yet, the text is empty and so is the answer.
    const std::string lines = files::read(host.getDataFolder().getAnalyticsPath()).value_or("");
    std::vector<std::string> events;
    for (const std::string_view line : split(lines, '\n')) {
        // A line that does not parse becomes an empty Json, which has no matching name and is
        // passed over.
        const Json entry = Json::parse(line).value_or(Json());
        if (entry["record"][SharedConstants::Property::EventName] == Json(name))
            events.push_back(entry["record"].dump());
    }
    return events;
}

const std::vector<std::string>& GameTest::openedUrls() const {
    return host.getOffscreenView().getOpenedUrls();
}

void GameTest::saveScreenshot(const std::string& path) const {
    EXPECT_TRUE(host.getView().saveScreenshot(path));
}

} // namespace support
