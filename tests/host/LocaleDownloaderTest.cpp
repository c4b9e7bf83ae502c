/*
 * Opens the loading screen against a small local web server and checks what a language archive
 * leaves in the remote assets folder. A test puts an answer on the server and calls download(),
 * and the layer's callbacks write their verdict into outcome. An alert can end the wait too, in
 * which case the test presses its button. The address comes from the current deployment settings,
 * so tests switch hosts by replacing those.
 */
#include "engine/io/Files.h"
#include "engine/ui/LoadingBar.h"
#include "host/MethodTable.h"
#include "host/downloads/Archive.h"
#include "screens/loading/LoadingLayer.h"
#include "screens/loading/LocalizedAssetLoadingLayerStrategy.h"
#include "shell/localisation/VantorelAssetManager.h"
#include "shell/settings/DeploymentSettings.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/Zip.h"

using namespace engine;
using namespace support;
using namespace testing;
using Manner = LoopbackServer::Answer::Manner;

namespace {

class LocaleDownloaderTest : public GameTest {
protected:
    // The server member is constructed before this body runs, so its address is already known
    // here.
    LocaleDownloaderTest() { useHost(server.url("/assets")); }

    static void useHost(const std::string& address) {
        DeploymentSettings settings = DeploymentSettings::current();
        settings.assetHost = address;
        DeploymentSettings::setCurrent(settings);
    }

    /// Opens the loading screen as the language screen does, and waits for its verdict or its question.
    void download(const std::string& locale = "de") {
        // The wait below ends as soon as outcome holds text, so a verdict left from an earlier
        // round would end it at once.
        outcome.clear();
        const auto layer = LoadingLayer::create(LocalizedAssetLoadingLayerStrategy::create(locale, "Test", false));
        layer->setupCallbacks(
            [this, bar = layer.get()](auto) {
                // The cast drops the fraction: a bar at 99.9 would read 99, so "success at 100"
                // needs a full one.
                outcome = "success at " + std::to_string(static_cast<int>(bar->getProgressBar()->getPercent()));
            },
            [this](auto) { outcome = "failure"; });
        show(layer);
        EXPECT_TRUE(runUntilAnswered([this] { return !outcome.empty() || host.getShownAlert(); }));
    }

    void expectFailure(const std::string& locale = "de") {
        download(locale);
        EXPECT_EQ(outcome, "failure");
        runSeconds(1);
        answerAlert(0);
        EXPECT_THAT(scene().getChildren(), IsEmpty());
    }

    LoopbackServer server;
    // Ends in a slash, since the tests append names such as "de/" straight to it.
    const std::string folder = VantorelAssetManager::getInstance()->getRemoteAssetsFolder();
    std::string outcome;
};

TEST_F(LocaleDownloaderTest, AnArchiveTakesThePlaceOfTheLanguagesFolder) {
    dataDirectory.write("remote_assets/de/old.txt", "old");
    server.serve("/assets/de.zip", {zipOf({{"de.lproj/Localizable.json", "{}"}})});
    download();

    EXPECT_EQ(outcome, "success at 100");
    EXPECT_EQ(files::read(folder + "de/de.lproj/Localizable.json"), "{}");
    // A leftover archive or half-unpacked folder beside "de/" would show up here. The next check
    // finds a single entry, so old.txt went with the old folder instead of being merged.
    EXPECT_THAT(files::list(folder), ElementsAre(folder + "de/"));
    EXPECT_THAT(files::list(folder + "de"), SizeIs(1));
}

TEST_F(LocaleDownloaderTest, ABadOrHostileArchiveChangesNothing) {
    dataDirectory.write("remote_assets/de/old.txt", "old");
    const ZipEntry good{"good.txt", "good"};
    // The last three answers aim at this path. From remote_assets/de/, "a/../../../escaped" climbs
    // back to the data directory; the next names the path outright, and the last goes through
    // "door".
    const std::string outside = dataDirectory.path() / "escaped";
    const LoopbackServer::Answer answers[] = {
        {.body = zipOf({good}), .status = 500},
        {.body = zipOf({good}), .manner = Manner::CutShort},
        {zipOf({good}).substr(0, 100)},
        {"<html>Sign in to this network"},
        {zipOf({})},
        {zipOf({good, {"a/../../../escaped", "bad"}})},
        {zipOf({good, {outside, "bad"}})},
        {zipOf({good, {"door", dataDirectory.path(), true}, {"door/escaped", "bad"}})},
    };
    for (const auto& answer : answers) {
        // The pointer difference is the index of the answer, so a failure names its case, from 0
        // to 7.
        SCOPED_TRACE(&answer - answers);
        server.serve("/assets/de.zip", answer);
        expectFailure();
        EXPECT_THAT(files::list(folder), ElementsAre(folder + "de/"));
        EXPECT_THAT(files::list(folder + "de/"), ElementsAre(folder + "de/old.txt"));
        EXPECT_FALSE(files::isFile(outside));
    }
}

TEST_F(LocaleDownloaderTest, AnArchiveMayNotSwellBeyondItsLimit) {
    const std::string zip = zipOf({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
    // The limit applies to the sum of the entries, 600 + 600 = 1200, and is inclusive: 1199 is
    // refused and 1200 accepted. Success is an empty optional, failure a message.
    EXPECT_EQ(host::installArchive(zip, folder + "de", 1199), "The archive is too large");
    EXPECT_EQ(host::installArchive(zip, folder + "de", 1200), std::nullopt);
}

TEST_F(LocaleDownloaderTest, FailsWithoutAHostOrALanguage) {
    // The host still points at the running server here, so the empty request list at the end shows
    // that this name was turned down before a request went out.
    expectFailure("../de");
    useHost("");
    expectFailure();
    useHost(LoopbackServer::unreachableUrl());
    expectFailure();
    EXPECT_THAT(server.getRequests(), IsEmpty());
}

TEST_F(LocaleDownloaderTest, WithoutANetworkTheParentMayTryAgain) {
    host::addGetter(HostClass::AppDetails, "isNetworkReachable", HostSignature::Bool, [] { return false; });
    useHost(LoopbackServer::unreachableUrl());
    download();
    EXPECT_EQ(outcome, "");

    // The address changes while the alert is still open, so the new attempt has to read the
    // settings again. This one lacks "/assets", which is why the archive is served at "/de.zip".
    useHost(server.url());
    server.serve("/de.zip", {zipOf({{"a.txt", "a"}})});
    runSeconds(1);
    answerAlert(0);
    EXPECT_TRUE(runUntilAnswered([this] { return outcome.starts_with("success"); }));
}

} // namespace
