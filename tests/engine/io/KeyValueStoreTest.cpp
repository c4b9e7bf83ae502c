#include "engine/io/KeyValueStore.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "support/FailingDisk.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>
using namespace engine;
using namespace testing;

namespace {

class KeyValueStoreTest : public Test {
protected:
    support::TemporaryDirectory folder;
    std::string path = folder.path() / "stores/store.json";
};

} // namespace

TEST_F(KeyValueStoreTest, ValuesSurviveARestart) {
    KeyValueStore store(path);
    store.setBool("sound", false);
    store.setInt64("time", 1'700'000'000'123);
    store.setString("name", "Zoë \"\xFF\"\n");
    store.setInt("gone", 1);
    store.remove("gone");
    ASSERT_TRUE(store.flush());

    const KeyValueStore restarted(path);
    EXPECT_FALSE(restarted.getBool("sound", true));
    EXPECT_EQ(restarted.getInt64("time"), 1'700'000'000'123);
    EXPECT_EQ(restarted.getString("name"), "Zoë \"\xFF\"\n");
    EXPECT_FALSE(restarted.has("gone"));
    EXPECT_EQ(restarted.getInt("name", 5), 5);
}

TEST_F(KeyValueStoreTest, KeepsEveryDamagedFileAsideAndStartsAfresh) {
    for (const char* damaged : {"{\"runs\": 3", "[3]"}) {
        folder.write(path, damaged);
        KeyValueStore store(path);
        EXPECT_EQ(store.getInt("runs", -1), -1);
        store.setInt("runs", 1);
        EXPECT_TRUE(store.flush());
    }
    EXPECT_EQ(files::read(path + ".damaged"), "{\"runs\": 3");
    EXPECT_EQ(files::read(path + ".damaged-2"), "[3]");
    EXPECT_EQ(KeyValueStore(path).getInt("runs"), 1);
}

TEST_F(KeyValueStoreTest, RestoresWhatItKnowsWhenTheFileIsDamagedWhileInUse) {
    folder.write(path, R"({"name": "Ada"})");
    KeyValueStore store(path);
    folder.write(path, "rubbish");
    store.setInt("runs", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(path).getString("name"), "Ada");
}

TEST_F(KeyValueStoreTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    folder.write(path, R"({"runs": 1})");
    KeyValueStore store(path);
    store.setInt("runs", 2);
    const bool flushed = [&] {
        const support::FullDisk fullDisk;
        return store.flush();
    }();
    EXPECT_FALSE(flushed);
    EXPECT_EQ(KeyValueStore(path).getInt("runs"), 1);
    EXPECT_THAT(files::list(folder.path() / "stores"), ElementsAre(path));

    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(path).getInt("runs"), 2);
}

TEST_F(KeyValueStoreTest, TwoProgramsKeepEachOthersChanges) {
    folder.write(path, R"({"old": 0})");
    KeyValueStore one(path);
    KeyValueStore other(path);
    one.setInt("one", 1);
    one.remove("old");
    other.setInt("other", 2);
    EXPECT_TRUE(one.flush());
    EXPECT_TRUE(other.flush());
    EXPECT_EQ(files::read(path), "{\"one\":1,\"other\":2}\n");
}

TEST_F(KeyValueStoreTest, SettingsAskedForTooEarlyStillFindTheirFile) {
    folder.write(Settings::FileName, R"({"runs": 3})");
    EXPECT_FALSE(Settings::instance().has("runs"));
    FileUtils::instance().setWritablePath(folder.path());
    EXPECT_EQ(Settings::instance().getInt("runs"), 3);
}
