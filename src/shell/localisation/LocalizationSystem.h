#pragma once

#include <string>
#include <unordered_map>
#include <vector>

/// The texts of the current language. Most callers want the functions of LocaleText.h.
class LocalizationSystem {
public:
    /// The first call loads the session's language, or English.
    static LocalizationSystem* sharedLocalSystem();

    /// The languages whose assets can be downloaded.
    static const std::vector<std::string>& getSupportedLocales();

    /// The key itself when the language has no text for it.
    std::string localizedStringForKeyValue(const std::string& key) const;

    /// The scale at which a key's text takes no more room than the key would; at most 1.
    float getLocalisedStringMultiplicationFactor(const std::string& key) const;

    /// Loads the language's table, or the English one when it has none, and stores the choice in the session.
    void setLanguage(const std::string& code);
    void setLanguageEnglishUSIfDeviceLanguageEnglishUS();
    /// Other platforms have a default of their own.
    void setDefaultLanguage() {}
    void resetLocalization();

    std::string getLanguage() const;
    bool isEnglishCurrentLanguage() const;
    bool isLanguageZhHant() const;
    bool isLanguageZhHans() const;
    bool isLanguageRu() const;
    bool isLanguageKo() const;
    bool isLanguageFr() const;
    bool isLanguageIt() const;
    bool isLanguageDe() const;

    /// Whether the game's own faces can show the current language.
    bool getFontsSupported() const { return fontsSupported; }
    void resetFontSupported();

private:
    LocalizationSystem();

    std::unordered_map<std::string, std::string> table;
    bool fontsSupported = true;
};
