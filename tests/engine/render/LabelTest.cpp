#include "engine/scene/Label.h"

#include "engine/core/Utf8.h"
#include "engine/render/Bitmap.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr auto LatinFace = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
constexpr auto ChineseFace = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Without any face, every character is half an em wide: ten points here.
std::vector<std::string> linesOf(const std::string& text, float width) {
    std::vector<std::string> lines;
    const TextLayout layout(text, {.fontName = "any", .fontSize = 20, .maxLineWidth = width});
    for (const auto& run : layout.getRuns()) {
        lines.push_back(run.text);
    }
    return lines;
}

TEST(TextLayoutTest, WrapsAtSpacesAndCutsOnlyWordsThatCannotFit) {
    EXPECT_THAT(linesOf("one two three", 70), ElementsAre("one two", "three"));
    EXPECT_THAT(linesOf("one two three", 69), ElementsAre("one", "two", "three"));
    EXPECT_THAT(linesOf("a    b", 20), ElementsAre("a", "b"));
    EXPECT_THAT(linesOf("a abcdefgh b", 50), ElementsAre("a", "abcde", "fgh b"));
    EXPECT_THAT(linesOf("ääöö", 20), ElementsAre("ää", "öö"));
    EXPECT_THAT(linesOf("ab", 1), ElementsAre("a", "b"));
    EXPECT_THAT(linesOf("one\r\ntwo three", 0), ElementsAre("one", "two three"));
}

TEST(TextLayoutTest, TheLabelsSizeFollowsItsTextUnlessItIsFixed) {
    const auto label = Label::create("abcd\n\nab", "any", 20);
    EXPECT_EQ(label->getContentSize(), Size(40, 75));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
    label->setString("abc def");
    label->setDimensions({50, 0});
    EXPECT_EQ(label->getContentSize(), Size(50, 50));
    label->setDimensions({100, 200});
    EXPECT_EQ(label->getContentSize(), Size(100, 200));
    label->setFitsHeight(true);
    EXPECT_EQ(label->getContentSize(), Size(100, 25));
}

TEST(Utf8Test, RoundTripsEveryLengthAndReplacesWhatIsMalformed) {
    EXPECT_EQ(utf8::decode("aä€😀"), U"aä€😀");
    EXPECT_EQ(utf8::encode(U"aä€😀"), "aä€😀");
    for (const char* malformed : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\xBF"}) {
        EXPECT_THAT(utf8::decode(malformed), testing::Each(utf8::ReplacementCharacter));
    }
    EXPECT_EQ(utf8::decode("\xE2\x82z"), U"\uFFFD\uFFFDz");
}

class LabelTest : public EngineTest {
protected:
    LabelTest() { FontLibrary::instance().setFace("latin", LatinFace); }

    Label* addLabel(const std::string& text, float size) {
        const auto label = Label::create(text, "latin", size);
        label->setPosition({512, 384});
        scene->addChild(label);
        return label.get();
    }

    /// The box round the pixels of just this colour.
    Rect boxOf(Color color) {
        const Bitmap shot = view.capture();
        const auto differs = [](int a, int b) { return std::abs(a - b) > 8; };
        std::optional<Rect> box;
        for (int y = 0; y < shot.getSize().height; ++y) {
            for (int x = 0; x < shot.getSize().width; ++x) {
                const Color seen = colorAt(shot, x, y);
                if (!differs(seen.r, color.r) && !differs(seen.g, color.g) && !differs(seen.b, color.b)) {
                    const Rect pixel(static_cast<float>(x), static_cast<float>(y), 1, 1);
                    box = box.value_or(pixel).united(pixel);
                }
            }
        }
        return box.value_or(Rect());
    }
};

TEST_F(LabelTest, CapitalsAreCentredAndTheOutlineIsEvenAllRoundAtAnyScale) {
    constexpr Color Red{255, 0, 0};
    Label* label = addLabel("H", 40);
    label->enableOutline(Red, 2);
    for (const float scale : {2.f, 8.f}) {
        label->setScale(scale);
        const Rect fill = boxOf(Color::White);
        const Rect outline = boxOf(Red);
        EXPECT_LT(fill.centre().distance({512, 384}), scale);
        EXPECT_LT(outline.centre().distance(fill.centre()), 1.2f);
        EXPECT_NEAR(outline.size.height - fill.size.height, 4 * scale, 2);
    }
}

TEST_F(LabelTest, AlignmentPlacesTheTextInItsDimensions) {
    Label* label = addLabel("H", 40);
    label->setDimensions({400, 200});
    EXPECT_TRUE(Rect(312, 434, 40, 50).contains(boxOf(Color::White).centre()));
    label->setHorizontalAlignment(HorizontalAlignment::Right);
    label->setVerticalAlignment(VerticalAlignment::Bottom);
    EXPECT_TRUE(Rect(672, 284, 40, 50).contains(boxOf(Color::White).centre()));
}

TEST_F(LabelTest, MissingGlyphsAndDamagedFacesFallBack) {
    FontLibrary& fonts = FontLibrary::instance();
    fonts.setFallbackFace(ChineseFace);
    fonts.setFace("damaged", assets.write("damaged.ttf", "no font"));

    const TextLayout mixed("a数b", {.fontName = "latin", .fontSize = 20});
    ASSERT_EQ(mixed.getRuns().size(), 3u);
    EXPECT_EQ(mixed.getRuns()[1].face->getFullPath(), ChineseFace);
    EXPECT_EQ(fonts.getFace("damaged").getFullPath(), ChineseFace);
    EXPECT_EQ(fonts.getFace("damaged").getFullPath(), ChineseFace);
    EXPECT_THAT(assets.takeProblems(), ElementsAre(HasSubstr("damaged.ttf")));
}

TEST_F(LabelTest, SurvivesHostileTextsAndSizes) {
    addLabel(std::string("\xFF\xC3(\0\xF0\x9F", 6), 30);
    addLabel(std::string(10'000, 'W'), 30)->enableOutline(Color::Black, 3);
    addLabel(std::string(10'000, 'W'), 30)->setMaxLineWidth(800);
    addLabel(std::string(10'000, '\n') + "a", 30);
    addLabel("   ", 30)->setMaxLineWidth(1);
    for (const float size : {0.f, -5.f, 0.01f, 1e9f}) {
        addLabel("7", size);
    }
    EXPECT_FALSE(view.capture().isEmpty());
}

} // namespace
