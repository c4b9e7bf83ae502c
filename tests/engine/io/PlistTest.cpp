#include "engine/io/Plist.h"

#include "support/AssetFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

TEST(Plist, ReadsEveryKindOfValue) {
    const auto value = plist::parse(R"(<?xml version="1.0"?>
        <!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "PropertyList-1.0.dtd">
        <plist version="1.0"><dict>
            <!-- a remark -->
            <key>frame</key><dict><key>a &amp; b</key><string>{{1,2},{3,4}}</string></dict>
            <key>list</key><array><integer> -3 </integer><real>.5</real><true/><false/><string/></array>
        </dict></plist>)");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), R"({"frame":{"a & b":"{{1,2},{3,4}}"},"list":[-3,0.5,true,false,""]})");
}

TEST(Plist, ReportsADamagedFileByItsPath) {
    std::string deep = "<array/>";
    for (int level = 0; level < 100; ++level)
        deep = "<array>" + deep + "</array>";
    const std::string bodies[] = {"",   "<dict>",           "<dict><key>a</key></dict>", "<dict><true/><true/></dict>",
                                  deep, "<real>nan</real>", "<integer>1x</integer>"};

    support::AssetFolder assets;
    for (const auto& body : bodies) {
        assets.write("sheet.plist", "<plist>" + body + "</plist>");
        EXPECT_FALSE(plist::load("sheet.plist")) << body;
        EXPECT_THAT(assets.takeProblems(), ElementsAre(HasSubstr("sheet.plist")));
    }
}
