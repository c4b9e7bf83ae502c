/*
 * Builds a landscape of layers that move at different paces, and lengthens it as the view scrolls.
 * init() settles the theme, places the sky, the first strip pieces and the sun, and fills the
 * window's width; updatePosition() then adds pieces before it moves the node. The mountains set
 * the length of a piece, and clouds are placed at the same left edge.
 */
#include "level/backgrounds/LevelBackgroundLayer.h"

#include "engine/core/Controller.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "level/GameBoard.h"
#include "level/LevelAssets.h"
#include "shell/NodeTags.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr int LevelsPerTheme = 10;
constexpr int MountainsTag = 11234;

constexpr int SkyZOrder = -1;
constexpr int MountainsZOrder = 1;
constexpr int SunZOrder = 2;
constexpr int CloudsZOrder = 3;

// Shares of the ground's speed.
constexpr float SunPace = 0.2f;
constexpr float MountainsPace = 0.6f;
constexpr float CloudsPace = 0.65f;

} // namespace

LevelBackgroundLayer::LevelBackgroundLayer(int themeIndex)
    : windowSize(controller().getWindowSize()), themeIndex(themeIndex) {
    setTag(LevelBackgroundTag);
}

// Entity ids 1 to 10 give index 0, and 11 to 20 give index 1.
LevelBackgroundLayer::LevelBackgroundLayer(const GameBoard* board)
    : LevelBackgroundLayer((board->getLevelEntityId() - 1) / LevelsPerTheme) {}

bool LevelBackgroundLayer::init() {
    // Asked here and not in the constructor, where a virtual call would not reach the derived
    // class's list.
    const std::vector<std::string> themes = getThemeIdentifiers();
    // With four themes, index 5 takes 5 % 4 = 1. The list must not be empty.
    theme = themes[static_cast<std::size_t>(themeIndex) % themes.size()];

    if (const auto sky = loadPicture("background.png")) {
        stretchToSize(*sky, windowSize);
        addLayer(sky, SkyZOrder, {}, windowSize.centre());
    }
    extendBackgroundLayer();
    extendTo(windowSize.width);
    addPanorama("sun.png", SunZOrder, SunPace, 0);
    return true;
}

void LevelBackgroundLayer::updatePosition(Vec2 position) {
    // Scrolling on makes x negative: at -500 in a window 1000 wide, the strip must reach 1500.
    extendTo(windowSize.width - position.x);
    // A level layer has carried this node along already. Counted twice, the mountains would outrun the ground.
    setPosition(position - (getParent() ? getParent()->getPosition() : Vec2()));
}

void LevelBackgroundLayer::extendTo(float x) {
    // Without mountains the strip cannot grow.
    while (extent.x < x && getChildByTag(MountainsTag))
        extendBackgroundLayer();
}

void LevelBackgroundLayer::extendBackgroundLayer() {
    // The first piece finds no mountains and starts at 0. With mountains 800 wide, the next ones
    // start at 800 and 1600.
    if (const Node* mountains = getChildByTag(MountainsTag))
        extent.x += mountains->getScaledSize().width;
    if (Node* mountains = addPanorama("mountains.png", MountainsZOrder, MountainsPace, extent.x))
        mountains->setTag(MountainsTag);
    addPanorama("clouds.png", CloudsZOrder, CloudsPace, extent.x);
}

RefPtr<Node> LevelBackgroundLayer::loadPicture(const char* fileName) const {
    const std::string path = LevelAssets::themed(theme, fileName);
    return FileUtils::instance().fileExists(path) ? Sprite::create(path) : nullptr;
}

Node* LevelBackgroundLayer::addPanorama(const char* fileName, int z, float pace, float left) {
    const auto picture = loadPicture(fileName);
    if (picture) {
        scaleToHeight(*picture, windowSize.height);
        addLayer(picture, z, {pace, pace}, Vec2(left, 0) + picture->getScaledSize().centre());
    }
    // The caller gets no ownership, and null when the theme lacks the picture.
    return picture.get();
}
