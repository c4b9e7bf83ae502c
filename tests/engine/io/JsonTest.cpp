#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using engine::Json;

TEST(Json, KeepsNumbersAsWrittenAndWritesCompactly) {
    const auto json = Json::parse("\xEF\xBB\xBF"
                                  R"({ "b": [10.50, -0, 1E3, true, null], "a": 1, "a": "\u00e9\n\"" })");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["b"].at(0).asText(), "10.50");
    EXPECT_EQ(json->dump(), R"({"a":"é\n\"","b":[10.50,-0,1E3,true,null]})");
}

TEST(Json, ConvertsNumbersTowardZeroAndWithinRange) {
    const std::pair<const char*, int> cases[] = {
        {"2.9", 2}, {"-2.9", -2}, {"1e2", 100}, {"1e-999", 0}, {"99999999999", INT_MAX}, {"-1e300", INT_MIN}};
    for (const auto& [digits, expected] : cases)
        EXPECT_EQ(Json::parse(digits)->asInt(), expected) << digits;

    EXPECT_EQ(Json::parse("9007199254740993")->asInt64(), 9007199254740993);
    EXPECT_TRUE(std::isfinite(Json::parse("1e300")->asFloat()));
    EXPECT_EQ(Json::parse(Json(0.1 + 0.2).dump())->asDouble(), 0.1 + 0.2);
    EXPECT_TRUE(Json(std::nan("")).isNull());
}

TEST(Json, StrictReadsThrowWhereLenientOnesFallBack) {
    const Json json = *Json::parse(R"({"text": "3", "list": [1]})");
    EXPECT_THROW(json["text"].asInt(), Json::TypeError);
    EXPECT_THROW(json["list"].asText(), Json::TypeError);
    EXPECT_THROW(json["list"].at(1), Json::IndexError);
    EXPECT_EQ(json["text"].intOr(7), 7);
    EXPECT_EQ(json["list"]["no"]["such"].stringOr("member"), "member");
}

TEST(Json, RefusesMalformedTextWithAReason) {
    const std::string cases[] = {"", "{\"a\":1", "[1,]", "{} {}", std::string("{}\0x", 4), std::string(1'000'000, '[')};
    for (const auto& text : cases) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error)) << text.substr(0, 20);
        EXPECT_NE(error, "");
    }
}
