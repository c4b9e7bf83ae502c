/*
 * Tests what the host offers the game: the device and its locale, the store shared with other
 * apps, fonts, the data folder and the analytics file. The HostTest cases run in a game started as
 * a British phone, and reach the shared store through the method table. The other tests build the
 * host's classes directly on temporary directories.
 */
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/TextParsing.h"
#include "engine/net/Url.h"
#include "engine/window/OffscreenView.h"
#include "host/MethodTable.h"
#include "host/StartError.h"
#include "host/device/SystemLocale.h"
#include "shell/edition/AppDetails.h"
#include "shell/settings/DeploymentSettings.h"
#include "shell/util/VantorelUtil.h"
#include "support/GameTest.h"
#include "support/Paths.h"

using namespace engine;
using namespace support;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class HostTest : public GameTest {
protected:
    HostTest() : GameTest({.screen = host::Screen::Phone, .locale = "en_GB.UTF-8"}) {}

    // Looks the method up by class, name and signature, so the tests take the table's route to the
    // store and not a shortcut to its file.
    static std::string readShared(const std::string& key) {
        const auto get =
            hostMethods().find(HostClass::GlobalStore, "getItemFromGlobalStore", HostSignature::StoreGetter);
        return hostValueAs<std::string>(get({HostValue(), key}));
    }
    static void writeShared(const std::string& key, const std::string& value) {
        const auto set = hostMethods().find(HostClass::GlobalStore, "setItemInGlobalStore", HostSignature::StoreSetter);
        set({HostValue(), key, value});
    }
};

TEST_F(HostTest, TheGameLearnsTheDeviceThatWasAskedFor) {
    EXPECT_FALSE(VantorelUtil::isTablet());
    EXPECT_EQ(AppDetails::getSystemLanguageCode(), "en-GB");
    EXPECT_TRUE(AppDetails::isUserCountryBritain());
    EXPECT_FALSE(AppDetails::isUserCountryUSA());
    EXPECT_TRUE(AppDetails::isNetworkReachable()) << "the pages come with the game";
    EXPECT_EQ(DeploymentSettings::current().pageHost, Url::ofFile((assetsDirectory() / "pages").string()));

    // The size and density belong to Screen::Phone, which the fixture asked for.
    EXPECT_THAT(AppDetails::get(), HasSubstr("1920x1080 at 420 dpi"));
}

TEST_F(HostTest, TheLaunchFindsEveryMethodItCallsAndTheBackKeyLeavesHome) {
    launch();
    runSeconds(1);
    // On the first screen, Back sends the game to the background. Coming back has to start the
    // frame loop again.
    hitKey(Key::Back);
    EXPECT_TRUE(host.isInBackground());
    host.enterForeground();
    EXPECT_TRUE(controller().isFrameLoopRunning());
    // A method that is not found shows up only as a line in the log, so the whole log is searched
    // at the end.
    EXPECT_THAT(logLines, testing::Each(testing::Not(HasSubstr("not find the method"))));
}

TEST_F(HostTest, TheSharedStoreIsWrittenAtOnceAndReadAfresh) {
    // The quotes, the line break and the letter outside ASCII must all survive the way through the
    // JSON file.
    writeShared("ours", "\"Zoë\"\n");
    // Opened on the same file without any flush by the game, so it finds the value only if that
    // was written at once.
    KeyValueStore sibling(dataDirectory.path() / "vantorel/shared-store.json");
    EXPECT_EQ(sibling.getString("ours"), "\"Zoë\"\n");

    // Plays the part of another app that changes the file. A value remembered by the game would
    // now be out of date.
    sibling.setString("ours", "theirs");
    sibling.flush();
    EXPECT_EQ(readShared("ours"), "theirs");
}

TEST_F(HostTest, ADamagedStoreIsKeptAsideAndTheGameGoesOn) {
    // The JSON breaks off inside a string. Reading then gives an empty value, and the later write
    // goes to a new file, while the broken text stays unchanged under ".damaged".
    const std::string path = dataDirectory.write("vantorel/shared-store.json", "{\"key\": \"cut of");
    EXPECT_EQ(readShared("key"), "");
    writeShared("key", "new");
    EXPECT_EQ(readShared("key"), "new");
    EXPECT_EQ(files::read(path + ".damaged"), "{\"key\": \"cut of");
}

TEST_F(HostTest, EveryFontThatTheGameNamesHasAFace) {
    // The table lists, for each face's file, the names that it serves.
    const Json table = *Json::parse(*FileUtils::instance().read("fonts/fonts.json"));
    std::vector<std::string> served;
    for (const auto& [face, names] : table["faces"].getMembers()) {
        EXPECT_TRUE(FileUtils::instance().fileExists(face)) << face;
        for (const Json& name : names.getElements())
            served.push_back(name.asString());
    }

    // The names are taken from the source text itself, so a font added there is tested without a
    // change here.
    const std::string constants = *files::read(sourceDirectory() / "src/shell/SharedConstants.h");
    const auto begin = constants.find("namespace Font {");
    // Cutting at every quotation mark leaves the quoted texts at the odd places: a "b" c gives a,
    // b and c, with b at 1.
    const auto pieces = split(std::string_view(constants).substr(begin, constants.find('}', begin) - begin), '"');
    // Without this check, a search that found no names would pass, as the loop would have nothing
    // to do.
    ASSERT_GT(pieces.size(), 1u);
    for (std::size_t quoted = 1; quoted < pieces.size(); quoted += 2)
        EXPECT_THAT(served, testing::Contains(pieces[quoted]));
}

// What follows a dot or an @ is dropped, and the underscore becomes a hyphen. Names that tell no
// language fall back to English.
TEST(SystemLocaleTest, ReadsTheUsualNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "en-US"}, {"de_DE@euro", "de-DE"}, {"fr", "fr"},
        {"C.UTF-8", "en"},        {"POSIX", "en"},         {"", "en"}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(host::SystemLocale::parse(name).join('-'), code) << name;
}

TEST(DataFolderTest, OnlyOneCopyOfTheGameUsesAFolderAtATime) {
    const TemporaryDirectory directory;
    // Takes the folder and gives it up again at once, as the object dies at the end of the call.
    const auto claim = [&] { host::DataFolder folder(directory.path() / "new/deep"); };
    {
        const host::DataFolder first(directory.path() / "new/deep");
        EXPECT_THAT(claim, ThrowsMessage<host::StartError>(HasSubstr("already running")));
    }
    // The first owner went out of scope with the block above, which frees the folder. Its missing
    // parents were made along the way.
    EXPECT_NO_THROW(claim());
}

TEST(DataFolderTest, AFolderThatCannotBeMadeIsNamed) {
    const TemporaryDirectory directory;
    // Nothing can be created below a regular file, so making this folder must fail.
    const std::string path = directory.write("file", "") / "data";
    EXPECT_THAT([&] { host::DataFolder folder(path); }, ThrowsMessage<host::StartError>(HasSubstr(path)));
}

TEST(DataFolderTest, ByDefaultTheSharedStoreLiesBesideTheGamesOwnFolder) {
    const TemporaryDirectory home;
    // On Linux this variable names the directory for users' data, so the test stays out of the
    // real one.
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const host::DataFolder folder("");
    EXPECT_EQ(folder.getPath(), home.path() / "pivot-puzzle");
    EXPECT_EQ(folder.getGlobalStorePath(), home.path() / "vantorel/shared-store.json");
}

TEST(AnalyticsFileTest, StaysWithinItsCapAndKeepsTheNewestRecordsWhole) {
    constexpr std::size_t Cap = 300;
    const TemporaryDirectory directory;
    const std::string path = directory.path() / "analytics.jsonl";
    const host::AnalyticsFile file(path, Cap);

    // Fifty records are far more than 300 bytes, so older ones have to make way. Each record holds
    // a line break, which must not split it, as the file keeps one record to a line.
    for (int number = 1; number <= 50; ++number)
        file.append("onRaiseEvent", "{\"n\":\n" + std::to_string(number) + "}");
    // With anything around it, this record exceeds the cap by itself. It must be left out without
    // pushing out the others, so number 50 is still the last.
    file.append("onRaiseEvent", std::string(Cap, 'x'));

    const std::string newest = *files::read(path);
    EXPECT_LE(newest.size(), Cap);
    // The current file and one other: the directory does not fill up however many records come.
    EXPECT_EQ(files::list(directory.path()).size(), 2u);
    EXPECT_EQ((*Json::parse(split(trimmed(newest), '\n').back()))["record"]["n"].asInt(), 50);
}

} // namespace
