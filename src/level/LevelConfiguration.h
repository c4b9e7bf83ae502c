#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Properties;
class TileMap;
} // namespace engine

class b2World;

/// The settings of one attempt as its map gives them, the sizes that follow from them, and the physics world.
class LevelConfiguration : public engine::RefCounted {
public:
    LevelConfiguration();
    ~LevelConfiguration() override;

    /// Reads the settings and fits the map to the window. The map must have rows and a tile size.
    void initWithMap(const engine::TileMap& map);

    /// Its bodies never sleep.
    b2World& getWorld() const { return *world; }

    /// In points.
    engine::Size getLevelSize() const { return levelSize; }
    /// A tile of the scaled map, in pixels.
    engine::Size getSizeOfCell() const { return sizeOfCell; }
    /// The same in points: the unit in which level objects are measured.
    engine::Size getCellInPoints() const;
    float getMapScale() const { return mapScale; }
    float getScalingFactor() const { return scalingFactor; }
    /// A log in a gap is this many cells wide.
    float getCellVsBlockScale() const { return cellVsBlockScale; }
    /// A loose log is this many cells wide.
    float getBlockOriginVsSnappingScale() const { return 1 / scalingFactor; }

    /// The value that each factory produces, at least 1. May be empty.
    const std::vector<int>& getBlockSizes() const { return blockSizes; }
    int getMaxBlockSize() const { return maxBlockSize; }
    int getSlicePower() const { return slicePower; }
    int getJoinPower() const { return joinPower; }
    int getBalloonPower() const { return balloonPower; }
    int getMinimumSteps() const { return minimumSteps; }
    bool getShowText() const { return showText; }
    bool getBlockFactoryNotShown() const { return blockFactoryNotShown; }
    bool getHideLockScreen() const { return hideLockScreen; }
    /// Whether the map asks a question at the end of the level.
    bool getHasFinalGameScreen() const { return hasFinalGameScreen; }

    /// The name of the tips file; empty for a level without tips.
    const std::string& getOnboarding() const { return onboarding; }
    void setOnboarding(std::string tipsName) { onboarding = std::move(tipsName); }
    bool getPowerUpPanelNotShown() const { return powerUpPanelNotShown; }
    void setPowerUpPanelNotShown(bool hidden) { powerUpPanelNotShown = hidden; }
    bool getHasMovingTriangleConnector() const { return hasMovingTriangleConnector; }
    void setHasMovingTriangleConnector(bool has) { hasMovingTriangleConnector = has; }
    bool getHasBeamBalanceConnector() const { return hasBeamBalanceConnector; }
    void setHasBeamBalanceConnector(bool has) { hasBeamBalanceConnector = has; }

    /// The folder of the world's pictures.
    const std::string& getTheme() const { return theme; }
    void setTheme(std::string folder) { theme = std::move(folder); }
    bool isTheme(const std::string& folder) const { return theme == folder; }

private:
    void initMapProperties(const engine::TileMap& map);
    void readSettings(const engine::Properties& settings);

    std::unique_ptr<b2World> world;
    std::string theme;
    engine::Size levelSize;
    engine::Size sizeOfCell{120, 120};
    float mapScale = 1;
    float scalingFactor = 1;
    float cellVsBlockScale = 1;
    std::vector<int> blockSizes;
    int maxBlockSize = 0;
    int slicePower = 0;
    int joinPower = 0;
    int balloonPower = 0;
    int minimumSteps = 0;
    std::string onboarding;
    bool showText = true;
    bool blockFactoryNotShown = false;
    bool hideLockScreen = false;
    bool powerUpPanelNotShown = false;
    bool hasFinalGameScreen = false;
    bool hasMovingTriangleConnector = false;
    bool hasBeamBalanceConnector = false;
};
