/*
 * Turns a map's settings group and size into the values that a level is built with, and owns the
 * physics world. initWithMap() reads the settings first and then derives the scale, the level's
 * size and the cell's size from them. Values from the map are defaulted or limited on the way in.
 */
#include "level/LevelConfiguration.h"

#include "engine/core/Controller.h"
#include "engine/io/TextParsing.h"
#include "engine/tilemap/TileMap.h"
#include "level/builders/MapFormat.h"
#include "shell/edition/AppConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelUtil.h"

#include <box2d/b2_world.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int DefaultBlockSize = 2;
constexpr int DefaultMaxBlockSize = 15;
constexpr float SmallestScale = 0.01f;
constexpr float LargestScale = 100;
constexpr float SiblingPhoneZoom = 1.25f;

// A scale that is zero, negative or not a number becomes 1; others are held between 0.01 and 100,
// so 250 becomes 100.
float readScale(const Properties& settings, const char* name) {
    const float scale = settings.getFloat(name, 1);
    return scale > 0 ? std::clamp(scale, SmallestScale, LargestScale) : 1;
}

// Only an empty list gets the default size. A list whose entries are all skipped gives an empty
// result.
std::vector<int> readBlockSizes(const std::string& list) {
    if (list.empty())
        return {DefaultBlockSize};
    std::vector<int> sizes;
    for (const std::string_view entry : split(list, ',')) {
        if (const int size = leadingNumber<int>(entry); MapFormat::isCount(size))
            sizes.push_back(size);
        else
            CLSLOG("Skipping a block size of %d", size);
    }
    return sizes;
}

float getEditionZoom() {
    const bool fitsWindow = AppDetails::isPivotPuzzleApp() || AppDetails::isSumLanternApp() || VantorelUtil::isTablet();
    return fitsWindow ? 1 : SiblingPhoneZoom;
}

} // namespace

LevelConfiguration::LevelConfiguration() : world(AppConstants::getWorld()) {
    // A sleeping beam would never notice a new weight, nor a sleeping block that it was moved onto a gap.
    world->SetAllowSleeping(false);
}

// Defined here because b2World is only declared in the header, and the unique_ptr needs the
// complete type to delete it.
LevelConfiguration::~LevelConfiguration() = default;

// The settings come first, since their scale is a factor of the map's. A window 1600 high, a map
// 800 high, a scale of 0.5 and a zoom of 1 give 2 * 0.5 * 1 = 1; a zoom of 1.25 gives 1.25.
void LevelConfiguration::initWithMap(const TileMap& map) {
    initMapProperties(map);
    const float fittingScale = ratio(controller().getWindowSize().height, map.getContentSize().height);
    mapScale = getEditionZoom() * scalingFactor * fittingScale;
    levelSize = map.getContentSize() * mapScale;
    sizeOfCell = map.getTileSize() * mapScale;
}

Size LevelConfiguration::getCellInPoints() const {
    // A cell of 120 pixels is 60 points at a content scale factor of 2.
    return sizeOfCell / controller().getContentScaleFactor();
}

void LevelConfiguration::initMapProperties(const TileMap& map) {
    // A map without a settings group keeps these values: scales of 1, no block sizes and no
    // powers.
    scalingFactor = cellVsBlockScale = 1;
    blockSizes.clear();
    slicePower = joinPower = balloonPower = maxBlockSize = minimumSteps = 0;
    // Must be known before readSettings(), which derives hideLockScreen from it in one edition.
    hasFinalGameScreen = map.findObjectGroup(MapFormat::FinalGameScreenGroup) != nullptr;
    if (const ObjectGroup* group = map.findObjectGroup(MapFormat::SettingsGroup))
        readSettings(group->properties);
}

void LevelConfiguration::readSettings(const Properties& settings) {
    scalingFactor = readScale(settings, "scale");
    cellVsBlockScale = readScale(settings, "cellVsBlockScale");
    // Old maps also carry "blockOriginVsSnappingScale", but that always follows from the scale.
    blockSizes = readBlockSizes(settings.getString("blockSize"));
    maxBlockSize = std::min(settings.getInt("maxBlockSize", DefaultMaxBlockSize), MapFormat::LargestValue);
    slicePower = std::min(settings.getInt("slicePower"), MapFormat::LargestValue);
    joinPower = std::min(settings.getInt("joinPower"), MapFormat::LargestValue);
    balloonPower = std::min(settings.getInt("balloonPower"), MapFormat::LargestValue);
    // The stars are counted from multiples of it, which a senseless number would take beyond an int.
    minimumSteps = std::clamp(settings.getInt("minimumSteps"), 0, MapFormat::LargestValue);
    onboarding = settings.getString("onboarding");
    powerUpPanelNotShown = settings.getBool("powerUpPanelNotShown");
    showText = !settings.getBool("disableText");
    blockFactoryNotShown = settings.getBool("blockFactoryNotShown");
    // In the Sum Lantern edition the map's own setting is ignored: the lock screen is hidden
    // exactly when the map has no final screen group.
    hideLockScreen = AppDetails::isSumLanternApp() ? !hasFinalGameScreen : settings.getBool("hideLockScreen");
}
