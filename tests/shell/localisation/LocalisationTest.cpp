/*
 * Checks how texts, fonts and asset files follow the chosen language, and how downloaded language
 * folders join the file search. The fixture adds an empty folder to the search paths, in which
 * tests plant tables and files before they choose a language. Lookups fall back step by step: an
 * American text to the British one, a language without a table to English, and a key without a
 * usable text to the key itself. The downloads are checked by the order of the search paths.
 */
#include "shell/localisation/LocalizationSystem.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "host/MethodTable.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/localisation/VantorelAssetManager.h"
#include "shell/settings/Session.h"
#include "support/GameTest.h"
#include "support/Paths.h"

#include <regex>

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class LocalisationTest : public support::GameTest {
protected:
    LocalisationTest() { FileUtils::instance().addSearchPath(extraAssets.path()); }

    support::TemporaryDirectory extraAssets;
};

TEST(FormatTextTest, FillsOnlyTheConversionsItHasValuesFor) {
    // Values are used up in order whatever the letter of the conversion, so "%d has %i" takes
    // "Ada" first. Conversions beyond the two values stay as they are. Unsupported ones such as
    // "%n", "%9999x" and the "%20" of an address are kept and use up no value.
    const std::pair<const char*, const char*> cases[] = {
        {"%s has %d", "Ada has 7"},
        {"%d has %i", "Ada has 7"},
        {"%s %s %s %d", "Ada 7 %s %d"},
        {"100%% %s", "100% Ada"},
        {"%n%9999x %s%", "%n%9999x Ada%"},
        {"mailto:a?b=%20%s", "mailto:a?b=%20Ada"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(formatText(text, {"Ada", 7}), expected);
    EXPECT_EQ(formatText("%s, %s", {"%s", "b"}), "%s, b") << "a value is never read as a format";
}

TEST_F(LocalisationTest, AmericanEnglishHasEveryBritishTextAndItsOwnSpellings) {
    EXPECT_EQ(LocalizationGetLanguage(), "en");
    EXPECT_EQ(getLocaleText("More Math Games"), "More Maths Games");

    LocalizationSetLanguage("en-US");
    EXPECT_EQ(getLocaleText("More Math Games"), "More Math Games");
    // The number word stands for the many texts that the two kinds of English share.
    EXPECT_EQ(getLocaleText("N7"), "seven");
    EXPECT_EQ(formatLocaleText("str_welcome", {"Ada"}), "Hello, Ada!");
    EXPECT_EQ(Session::getSharedInstance()->getLanguage(), "en-US");
}

TEST_F(LocalisationTest, EveryKeyThatTheCodeSpellsOutHasAText) {
    // The key must end in a letter or digit. A prefix such as "str_level_", to which code adds the
    // rest, is therefore not taken for a key.
    const std::regex quotedKey(R"re("(str_\w*[a-z0-9])")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(support::sourceDirectory() / "src")) {
        const std::string code = files::read(entry.path()).value_or("");
        // A lookup that fails returns its key, so a text equal to its key counts as absent.
        for (std::sregex_iterator match(code.begin(), code.end(), quotedKey), end; match != end; ++match)
            EXPECT_NE(getLocaleText(match->str(1)), match->str(1)) << entry.path();
    }
}

TEST_F(LocalisationTest, ALanguageWithoutATableGetsEnglishButIsRemembered) {
    LocalizationSetLanguage("de");
    EXPECT_EQ(getLocaleText("N1"), "one");
    // The choice itself is kept although the texts are English, so the language does not count as
    // English.
    EXPECT_EQ(LocalizationGetLanguage(), "de");
    EXPECT_FALSE(LocalizationSystem::sharedLocalSystem()->isEnglishCurrentLanguage());
}

TEST_F(LocalisationTest, WhatATableCannotGiveShowsAsItsKey) {
    // An empty text and a number are no usable texts and show as their keys.
    extraAssets.write("de.lproj/Localizable.json", R"({"empty": "", "number": 3, "nine_long": "twelve bytes"})");
    LocalizationSetLanguage("de");
    for (const char* key : {"empty", "number", "absent"})
        EXPECT_EQ(getLocaleText(key), key);
    // The factor is the key's length over the text's: 9 / 12 = 0.75. An absent key is its own
    // text, which gives 1.
    EXPECT_FLOAT_EQ(LocalisedStringMultiplicationFactor("nine_long"), 0.75f);
    EXPECT_FLOAT_EQ(LocalisedStringMultiplicationFactor("absent"), 1);

    // A table that is there but cannot be read does not fall back to English, unlike a language
    // with no table at all.
    for (const char* damaged : {"{\"N1\": \"un", "[\"N1\"]"}) {
        extraAssets.write("fr.lproj/Localizable.json", damaged);
        LocalizationSetLanguage("fr");
        EXPECT_EQ(getLocaleText("N1"), "N1");
    }
}

TEST_F(LocalisationTest, ScriptsThatOurFacesLackUseTheirOwnFontExceptForDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "YuppySC-Regular.otf"},    {"zh-Hans", "YuppySC-Regular.otf"},
        {"ko", "NotoSansKO-Regular.otf"}, {"zh-Hant", "SourceHanSerifTC-Bold.otf"},
        {"ru", "Lato-Black.ttf"},         {"de", "FontdinerSwanky.ttf"}};
    for (const auto& [language, font] : cases) {
        LocalizationSetLanguage(language);
        EXPECT_EQ(FontUtil::headerFont(), font) << language;
        // The font of the digits must not change with the language, even where the header font
        // does.
        EXPECT_EQ(FontUtil::englishButtonFont(), "CaveatBrush-Regular.ttf");
    }
}

TEST_F(LocalisationTest, AnAssetsVariantIsSoughtBesideItsRootThenBesideItself) {
    for (const char* file : {"A.de/b/both.mp3", "A/b/de/both.mp3", "A/b/de/near.mp3"})
        extraAssets.write(file, "");
    // English gets the plain path without a look at the variants.
    EXPECT_EQ(getLocaleFileName("A/b/both.mp3"), "A/b/both.mp3");
    EXPECT_EQ(getLocaleVOFileName("A/b/none.mp3"), "A/b/none.mp3");

    LocalizationSetLanguage("de");
    // Both variants of this file exist, and the one beside the root folder, "A.de", wins over the
    // one in "A/b/de".
    EXPECT_EQ(getLocaleFileName("A/b/both.mp3"), "A.de/b/both.mp3");
    EXPECT_EQ(getLocaleFileName("A/b/near.mp3"), "A/b/de/near.mp3");
    EXPECT_EQ(getLocaleFileName("A/b/none.mp3"), "A/b/none.mp3");
    EXPECT_EQ(getLocaleFileName("bleep.mp3"), "bleep.mp3");
    // A voice file without a variant gives an empty name, not the English recording, whereas an
    // ordinary asset keeps its plain path.
    EXPECT_EQ(getLocaleVOFileName("A/b/none.mp3"), "");
}

TEST_F(LocalisationTest, ACaptionIsReplacedInPlace) {
    const auto caption = show(Label::create("old", FontUtil::textFont(), 10));
    caption->setTag(5);
    caption->setPosition({30, 40});
    caption->setOpacity(127);

    // No child has tag 6, so nothing changes and the result is false.
    EXPECT_FALSE(setStringForTag(caption.get(), "str_music", 6));
    ASSERT_TRUE(setStringForTag(caption.get(), "str_music", 5));

    ASSERT_EQ(scene().getChildren().size(), 1u);
    // The label is looked up anew by its tag, as the shown one need not be the object created
    // above; tag, place and opacity must have carried over.
    const auto* replaced = scene().getChildByTag<Label>(5);
    EXPECT_EQ(replaced->getString(), "Music");
    EXPECT_EQ(replaced->getPosition(), Vec2(30, 40));
    EXPECT_EQ(replaced->getOpacity(), 127);
}

TEST_F(LocalisationTest, DownloadedLanguagesAreSearchedLastUntilPurged) {
    for (const char* file : {"zh-Hans/x", "de/x", "ja/x"})
        dataDirectory.write(std::string("remote_assets/") + file, "");

    VantorelAssetManager::getInstance()->init();
    // The "ja" folder was written as well but gets no search path, while the other two come after
    // the paths already there.
    EXPECT_THAT(FileUtils::instance().getSearchPaths(),
                ElementsAre(EndsWith("assets/"), testing::_, EndsWith("/de/"), EndsWith("/zh-Hans/")));
    EXPECT_TRUE(files::isDirectory(dataDirectory.path() / "Printable"));
    EXPECT_TRUE(FileUtils::instance().fileExists("x"));

    VantorelAssetManager::getInstance()->purgeRemoteAssets();
    EXPECT_FALSE(FileUtils::instance().fileExists("x"));
    // The purge empties the download folder but leaves the folder itself.
    EXPECT_TRUE(files::isDirectory(dataDirectory.path() / "remote_assets"));
}

TEST_F(LocalisationTest, TheHostIsAskedForTheCallersLanguageAndItsFolderComesFirst) {
    std::string requested;
    host::addTextSink(HostClass::AssetManager, "downloadAssetsForLocale", [&](const auto& code) { requested = code; });
    // The current language is still English here, so the request shows that the argument decides.
    VantorelAssetManager::getInstance()->downloadAssetsForLocale("fr");
    EXPECT_EQ(requested, "fr");

    host::addGetter(HostClass::AssetManager, "getAssetPath", HostSignature::String, [] { return std::string("/x"); });
    VantorelAssetManager::getInstance()->syncRemoteAssets();
    // A second sync must not add the folder again: it stands once, in front of the two earlier
    // paths.
    VantorelAssetManager::getInstance()->syncRemoteAssets();
    EXPECT_THAT(FileUtils::instance().getSearchPaths(), ElementsAre("/x/", testing::_, testing::_));
}

} // namespace
