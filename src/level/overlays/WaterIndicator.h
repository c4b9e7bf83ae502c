#pragma once

#include "level/objects/LevelObject.h"

/// The gauge of a level's water. It adds up the amounts of "waterProduced".
class WaterIndicator : public LevelObject {
public:
    static engine::RefPtr<WaterIndicator> create(GameBoard* board, engine::Vec2 position, int maximumCapacity);
    WaterIndicator(GameBoard* board, engine::Vec2 position, int maximumCapacity);

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;
    void onBeforeExit() override;
    std::string className() const override { return "WaterIndicator"; }

    bool hasWater() const { return produced < maximumCapacity; }
    /// Never below 0.
    int getWaterLeft() const { return hasWater() ? maximumCapacity - produced : 0; }

    /// From 0 (empty) to 1 (full). A change flashes red.
    void displayWaterLevel(float level);

private:
    void drawBar(engine::Color color);

    float shownLevel = 1;
    int produced = 0;
    int maximumCapacity;
};
