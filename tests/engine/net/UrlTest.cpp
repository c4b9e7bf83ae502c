#include "engine/net/Url.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Url, ResolvesLinksAgainstThePage) {
    const Url page = *Url::parse("https://a.example/x/y.html?token=secret#top");
    const std::pair<const char*, const char*> cases[] = {
        {"z.html", "https://a.example/x/z.html"},       {" ../a b.pdf ", "https://a.example/a%20b.pdf"},
        {"//b.example/", "https://b.example/"},         {"#end", "https://a.example/x/y.html?token=secret#end"},
        {"MAILTO:me@a.example", "MAILTO:me@a.example"},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(page.resolve(link).value_or(Url()).getText(), expected);
    EXPECT_EQ(page.resolve("MAILTO:me@a.example")->getScheme(), "mailto");
    EXPECT_EQ(page.describe(), "https://a.example/x/y.html");

    for (const char* malformed : {"", "z.html", "http://", "http://a.example:port/", "file:///a%00b"})
        EXPECT_FALSE(Url::parse(malformed)) << malformed;
}

TEST(Url, BelongsToASiteByItsPartsAndNotByItsPrefix) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"https://a.example", "HTTPS://A.example:443/any/where", true},
        {"https://a.example", "https://a.example.evil.example/", false},
        {"https://a.example", "https://a.example@evil.example/", false},
        {"https://a.example", "https://a.example:8443/", false},
        {"https://a.example", "http://a.example/", false},
        {"file:///game/sheets", "file:///game/sheets/?token=1", true},
        {"file:///game/sheets", "file:///game/sheets-2/a.pdf", false},
        {"file:///game/sheets", "file:///game/sheets/%2e%2e/secret", false},
        {"file:///game/sheets", "file:///game/sheets/..%2Fsecret", false},
    };
    for (const auto& [site, address, expected] : cases)
        EXPECT_EQ(Url::parse(address)->belongsTo(*Url::parse(site)), expected) << address;
}

TEST(Url, AFileKeepsItsPathWhateverItsName) {
    const std::string path = "/home/zoë/100% sure?/#1.html";
    EXPECT_EQ(Url::parse(Url::ofFile(path))->getPath(), path);
}
