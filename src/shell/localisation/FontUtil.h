/*
 * Gives text its face by role and its size by rank, so that callers name neither faces nor
 * numbers. Role methods hand their face to orDefault(), which replaces it with getDefault() while
 * the current language is one the game's faces cannot show. The answer is worked out on each call,
 * so after a language change a caller has to ask again.
 */
#pragma once

#include "shell/SharedConstants.h"

#include <string>

/// The face for each role of text, and the standard sizes in points.
class FontUtil {
public:
    /// The face that every role answers in a language that the game's own faces cannot show.
    static std::string getDefault();

    /// For digits, which look the same in every language.
    static std::string englishButtonFont() { return SharedConstants::Font::CaveatBrush; }

    // The choice goes by language, not by content, so even a number gets the default face in
    // Korean, for example. englishButtonFont() skips that step.
    static std::string numberFont() { return orDefault(SharedConstants::Font::UbuntuBold); }
    static std::string ubuntuBoldItalic() { return orDefault(SharedConstants::Font::UbuntuBoldItalic); }
    static std::string robotoCondensedLightItalic() {
        return orDefault(SharedConstants::Font::RobotoCondensedLightItalic);
    }
    static std::string ebgAramondRegular() { return orDefault(SharedConstants::Font::EbGaramondRegular); }
    static std::string poppinsRegular() { return orDefault(SharedConstants::Font::PoppinsRegular); }
    static std::string openSansRegular() { return orDefault(SharedConstants::Font::OpenSansRegular); }
    static std::string scoreFont() { return orDefault(SharedConstants::Font::Prototype); }
    static std::string timerFont() { return orDefault(SharedConstants::Font::Digital7); }
    static std::string numericParentalGateFont() { return orDefault(SharedConstants::Font::DosisRegular); }
    static std::string headerFont() { return orDefault(SharedConstants::Font::FontdinerSwanky); }
    static std::string textFont() { return orDefault(SharedConstants::Font::LatoBlack); }
    static std::string latoBlackFont() { return orDefault(SharedConstants::Font::LatoBlack); }
    static std::string pixelFontName() { return orDefault(SharedConstants::Font::ShadowsIntoLight); }
    static std::string caboldComicFont() { return orDefault(SharedConstants::Font::CaboldComic); }
    static std::string storyFont() { return orDefault(SharedConstants::Font::ArchitectsDaughter); }
    // Same face as englishButtonFont() while the game's faces are supported; the two differ in a
    // language such as Russian, where this one answers LatoBlack.
    static std::string buttonFont() { return orDefault(SharedConstants::Font::CaveatBrush); }
    static std::string modeFont() { return orDefault(SharedConstants::Font::Grinched); }
    static std::string arialFont() { return orDefault(SharedConstants::Font::Arial); }
    static std::string arialBoldFont() { return orDefault(SharedConstants::Font::ArialBold); }
    static std::string latoBoldFont() { return orDefault(SharedConstants::Font::LatoBold); }
    static std::string latoRegularFont() { return orDefault(SharedConstants::Font::LatoRegular); }
    static std::string getMPLUSRounded1cExtraBold() { return orDefault(SharedConstants::Font::MPlusRoundedExtraBold); }
    static std::string sfCompactRoundedRegularFont() { return orDefault(SharedConstants::Font::CompactRoundedRegular); }
    static std::string sfCompactRoundedSemiboldFont() {
        return orDefault(SharedConstants::Font::CompactRoundedSemibold);
    }
    static std::string sfCompactDisplayMediumFont() { return orDefault(SharedConstants::Font::CompactDisplayMedium); }
    static std::string rockwellRegular() { return orDefault(SharedConstants::Font::RockwellRegular); }
    // Uses a face constant of its own, not the CaveatBrush of buttonFont(), so changing one leaves
    // the other alone.
    static std::string caveatBrushRegular() { return orDefault(SharedConstants::Font::OnboardingCaveatBrush); }

    // The names do not give the full order: candy (0.21) and map (0.2) lie between small (0.25)
    // and tiny (0.18).
    static int largerFontSize();
    static int largeFontSize();
    static int mediumFontSize();
    static int smallFontSize();
    static int tinyFontSize();
    static int candyFontSize();
    static int mapFontSize();
    // In pixels, unlike the font sizes above, so it is not interchangeable with largerFontSize()
    // although both start from 0.6.
    static int buttonSizePixels();

    /// Scales a size that was chosen for a window 1024 points wide to the running window.
    static float equivalentFontSizeForDevice(float size);

private:
    // The font must not be null, since it is copied into a std::string when the language supports
    // it.
    static std::string orDefault(const char* font);
};
