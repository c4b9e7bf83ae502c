/*
 * Drives the app's platform layer from the game side, with sinks and getters registered under host
 * standing in for the host's own methods. The tests then look at what the log, the bridge, alerts,
 * device settings, stored times and edition constants make of the answers. They share the
 * controller, host and logLines of the GameTest fixture, and what another thread hands over
 * arrives only when frames are run. The edition test repeats for each row of a table.
 */
#include "engine/window/OffscreenView.h"
#include "host/MethodTable.h"
#include "shell/edition/AppConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/JavaBridge.h"
#include "shell/platform/NativeAlert.h"
#include "shell/platform/ServerSettings.h"
#include "support/GameTest.h"

#include <box2d/b2_world.h>

#include <thread>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PlatformTest = GameTest;

TEST_F(PlatformTest, TheLogCutsLongMessagesAndDropsThoseThatCannotBeFormatted) {
    std::vector<std::string> lines;
    host::addTextSink(HostClass::Logger, "LOG", [&](const std::string& line) { lines.push_back(line); });

    CLSLOG("%s", std::string(20000, 'x').c_str());
    // A lone surrogate has no multibyte form, so formatting fails and no line reaches the sink,
    // while the empty message below still yields its newline. Three calls thus leave two lines.
    CLSLOG("%ls", L"\xD800");
    CLSLOG("%s", "");
    EXPECT_THAT(lines, ElementsAre(std::string(16380, 'x') + "\n", "\n"));

    // This sink throws, and the exception must not escape into the code that logs.
    host::addTextSink(HostClass::Logger, "LOG", [](const std::string&) { throw std::runtime_error("full"); });
    EXPECT_NO_THROW(CLSLOG("lost"));
}

TEST_F(PlatformTest, AMissingMethodIsLoggedAndYieldsNothing) {
    logLines.clear();
    EXPECT_FALSE(JavaBridge::invokeBoolMethod("absent", "no/Class"));
    EXPECT_THAT(logLines, ElementsAre("#######################Coudl not find the method absent!#####################"));

    // The method exists here but returns an empty value, which a string call turns into "".
    host::addGetter("a/Class", "null", HostSignature::String, [] { return HostValue(); });
    EXPECT_EQ(JavaBridge::invokeStringMethod("null", "a/Class"), "");
}

TEST_F(PlatformTest, AnAlertsCallbackRunsOnceAndOnTheMainThread) {
    std::vector<std::pair<int, NativeAlert::ButtonType>> answers;
    NativeAlert::showWithCallback("Title", "Text", "Yes", "No", "", 42, [&](int tag, NativeAlert::ButtonType button) {
        EXPECT_TRUE(controller().isMainThread());
        answers.emplace_back(tag, button);
    });

    // The id is copied before the thread starts, so the shown alert is read on the main thread
    // only. Of the three dismissals, one names no alert and two name the same one, yet a single
    // answer may come.
    std::thread([id = host.getShownAlert()->id] {
        NativeAlert::alertDidDismiss("unknown", -2);
        NativeAlert::alertDidDismiss(id, -1);
        NativeAlert::alertDidDismiss(id, -2);
    }).join();
    EXPECT_THAT(answers, IsEmpty());
    runFrames();
    EXPECT_THAT(answers, ElementsAre(std::pair(42, NativeAlert::ButtonType::Second)));
}

TEST_F(PlatformTest, ATabletNeedsTheHostsWordALargeFrameAndLargeTextures) {
    struct Device : OffscreenView {
        Device(float longSide, int textureLimit) : OffscreenView({600, longSide}, 160), textureLimit(textureLimit) {}
        int getMaxTextureSize() const override { return textureLimit; }
        int textureLimit;
    };
    // The settings are a shared instance, so each call initializes them again under the new view
    // and getter. The fixture's view goes back before device leaves scope, or the controller would
    // keep a dangling pointer.
    const auto isTablet = [&](bool hostSaysSo, float longSide, int textureLimit) {
        Device device(longSide, textureLimit);
        controller().setView(&device);
        host::addGetter(HostClass::Utils, "getIsTablet", HostSignature::Bool, [=] { return hostSaysSo; });
        ServerSettings::sharedInstance()->initialize();
        controller().setView(&host.getView());
        return ServerSettings::sharedInstance()->isTablet();
    };
    // The first line meets all three conditions and each later one breaks just one, such as 1023
    // against 1024.
    EXPECT_TRUE(isTablet(true, 1024, 4096));
    EXPECT_FALSE(isTablet(false, 1024, 4096));
    EXPECT_FALSE(isTablet(true, 1023, 4096));
    EXPECT_FALSE(isTablet(true, 1024, 2048));
}

TEST_F(PlatformTest, AnIntervalCountsFromTheStoredTime) {
    // A name without a stored time counts as elapsed.
    EXPECT_TRUE(AppDetails::isIntervalElapsedFor("asked", 3600));
    AppDetails::setCurrentTimeFor("asked");
    EXPECT_FALSE(AppDetails::isIntervalElapsedFor("asked", 3600));
    EXPECT_TRUE(AppDetails::isIntervalElapsedFor("asked", 0));
}

struct Edition {
    const char* name;
    const char* packageId;
    const char* displayName;
    const char* appCode;
    float gravity;
};

// GoogleTest prints a parameter through this operator, so a failure shows the edition's name.
std::ostream& operator<<(std::ostream& out, const Edition& edition) {
    return out << edition.name;
}

class EditionTest : public GameTest, public testing::WithParamInterface<Edition> {};

TEST_P(EditionTest, FollowsTheExactPackageName) {
    if (GetParam().packageId)
        pretendPackageIs(GetParam().packageId);
    EXPECT_EQ(AppConstants::getInstance()->displayName, GetParam().displayName);
    EXPECT_EQ(AppConstants::getAppCode(), GetParam().appCode);
    EXPECT_EQ(AppConstants::getWorld()->GetGravity().y, GetParam().gravity);
}

// The sibling's package name is a prefix of the others, and the unknown one lies between it and
// the free one, so matching by prefix would fail here.
INSTANTIATE_TEST_SUITE_P(Editions, EditionTest,
                         testing::Values(Edition{"AsShipped", nullptr, "Pivot Puzzle", "pivotpuzzle", -15},
                                         Edition{"Free", "com.vantorel.figurecraft_tumbleweaver_free",
                                                 "Pivot Puzzle Free", "pivotpuzzle_free", -15},
                                         Edition{"Sibling", "com.vantorel.figurecraft", "Tally Arches", "numbers", -30},
                                         Edition{"Unknown", "com.vantorel.figurecraft_tumble", "", "unknown", -10}));

} // namespace
