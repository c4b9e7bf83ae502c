/*
 * Keeps one table of key to text for the current language and answers lookups from it.
 * setLanguage() fills the table from a JSON file, stores the code in the Session and then works
 * out whether the game's faces suit that language. The class keeps no copy of the code: language
 * tests read the Session, while the table changes on a reload.
 */
#include "shell/localisation/LocalizationSystem.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/Session.h"

#include <algorithm>
#include <array>

using namespace engine;
namespace Language = SharedConstants::Language;

namespace {

constexpr std::array EnglishLanguages{Language::English, Language::EnglishUS, Language::EnglishIndia};
// Languages for which FontUtil replaces the game's faces with its default one.
constexpr std::array NoFontLanguages{Language::Russian, Language::Japanese, Language::Korean,
                                     Language::ChineseSimplified, Language::ChineseTraditional};

bool isAmong(const std::string& language, const auto& languages) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// formatText() needs no table, so it can be used while the instance is still being built.
std::string tablePath(const std::string& code) {
    return formatText("%s.lproj/Localizable.json", {code});
}

} // namespace

// Runs inside the static initialisation of sharedLocalSystem(), so nothing called from here may
// ask for that instance again.
LocalizationSystem::LocalizationSystem() {
    setLanguage(getLanguage());
}

LocalizationSystem* LocalizationSystem::sharedLocalSystem() {
    static LocalizationSystem instance;
    return &instance;
}

const std::vector<std::string>& LocalizationSystem::getSupportedLocales() {
    static const std::vector<std::string> locales{Language::German,
                                                  Language::Spanish,
                                                  Language::French,
                                                  Language::Italian,
                                                  Language::Korean,
                                                  Language::PortugueseBrazil,
                                                  Language::Russian,
                                                  Language::ChineseSimplified,
                                                  Language::ChineseTraditional};
    return locales;
}

std::string LocalizationSystem::localizedStringForKeyValue(const std::string& key) const {
    const auto found = table.find(key);
    // An empty text counts as missing, so the key shows instead of a blank.
    return found == table.end() || found->second.empty() ? key : found->second;
}

float LocalizationSystem::getLocalisedStringMultiplicationFactor(const std::string& key) const {
    const auto textLength = localizedStringForKeyValue(key).size();
    // Lengths are in bytes: a key of 4 and a text of 10 give 0.4. The division is done only for a
    // text longer than the key, so the divisor is never zero.
    return key.size() < textLength ? static_cast<float>(key.size()) / static_cast<float>(textLength) : 1.0f;
}

void LocalizationSystem::setLanguage(const std::string& code) {
    CLSLOG("preferredLang: %s", code.c_str());
    std::string path = tablePath(code);
    CLSLOG("FILE PATH: %s", path.c_str());
    if (!FileUtils::instance().fileExists(path))
        path = tablePath(Language::English);

    // Emptied first so that keys absent from the new table do not keep the former language's text.
    table.clear();
    // A file that cannot be read or parsed ends as a default Json rather than an error.
    const Json texts = Json::parse(FileUtils::instance().read(path).value_or("")).value_or(Json());
    for (const auto& [key, text] : texts.getMembers())
        table[key] = text.stringOr("");
    CLSLOG("##############We got the dictionary and found the file and localization working!!#########");

    // Stores the requested code even if the English table was loaded in its place. This must come
    // before resetFontSupported(), which reads the language back from the Session.
    Session::getSharedInstance()->setLanguage(code);
    resetFontSupported();
}

void LocalizationSystem::setLanguageEnglishUSIfDeviceLanguageEnglishUS() {
    if (AppDetails::getSystemLanguageCode() == Language::EnglishUS)
        setLanguage(Language::EnglishUS);
}

void LocalizationSystem::resetLocalization() {
    setLanguage(Language::English);
}

void LocalizationSystem::resetFontSupported() {
    fontsSupported = !isAmong(getLanguage(), NoFontLanguages);
}

std::string LocalizationSystem::getLanguage() const {
    return Session::getSharedInstance()->getLanguage().value_or(Language::English);
}

bool LocalizationSystem::isEnglishCurrentLanguage() const {
    return isAmong(getLanguage(), EnglishLanguages);
}

bool LocalizationSystem::isLanguageZhHant() const {
    return getLanguage() == Language::ChineseTraditional;
}

bool LocalizationSystem::isLanguageZhHans() const {
    return getLanguage() == Language::ChineseSimplified;
}

bool LocalizationSystem::isLanguageRu() const {
    return getLanguage() == Language::Russian;
}

bool LocalizationSystem::isLanguageKo() const {
    return getLanguage() == Language::Korean;
}

bool LocalizationSystem::isLanguageFr() const {
    return getLanguage() == Language::French;
}

bool LocalizationSystem::isLanguageIt() const {
    return getLanguage() == Language::Italian;
}

bool LocalizationSystem::isLanguageDe() const {
    return getLanguage() == Language::German;
}
