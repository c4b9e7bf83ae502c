/*
 * Chooses the typeface and size of text from the current language and the window. A role's own
 * face passes through orDefault(), which asks LocalizationSystem whether that face can serve and
 * otherwise takes getDefault(); the standard sizes are fractions of a unit that VantorelUtil
 * converts.
 */
#include "shell/localisation/FontUtil.h"

#include "engine/core/Controller.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/util/VantorelUtil.h"

namespace Font = SharedConstants::Font;

namespace {

constexpr float ReferenceWindowWidth = 1024;

} // namespace

std::string FontUtil::getDefault() {
    const LocalizationSystem* localization = LocalizationSystem::sharedLocalSystem();
    if (localization->isLanguageZhHant())
        return Font::SourceHanSerifTc;
    if (localization->isLanguageRu())
        return Font::LatoBlack;
    // Japanese and Simplified Chinese, which also count as unsupported by the game's own faces,
    // have no test here and end at YuppySc.
    return localization->isLanguageKo() ? Font::NotoSansKo : Font::YuppySc;
}

std::string FontUtil::orDefault(const char* font) {
    return LocalizationSystem::sharedLocalSystem()->getFontsSupported() ? font : getDefault();
}

int FontUtil::largerFontSize() {
    return VantorelUtil::unitToFontSize(0.6f);
}

int FontUtil::largeFontSize() {
    return VantorelUtil::unitToFontSize(0.4f);
}

int FontUtil::mediumFontSize() {
    return VantorelUtil::unitToFontSize(0.3125f);
}

int FontUtil::smallFontSize() {
    return VantorelUtil::unitToFontSize(0.25f);
}

int FontUtil::tinyFontSize() {
    return VantorelUtil::unitToFontSize(0.18f);
}

int FontUtil::candyFontSize() {
    return VantorelUtil::unitToFontSize(0.21f);
}

int FontUtil::mapFontSize() {
    return VantorelUtil::unitToFontSize(0.2f);
}

int FontUtil::buttonSizePixels() {
    return VantorelUtil::unitToPixelSize(0.6f);
}

// With a window 2048 wide, a size of 20 becomes 20 * 2048 / 1024 = 40.
float FontUtil::equivalentFontSizeForDevice(float size) {
    return size * engine::controller().getWindowSize().width / ReferenceWindowWidth;
}
