#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"
#include "level/draggable/ObjectType.h"

namespace engine {
class Node;
}

/// Turns a level's map into nodes and bodies, in steps that chain. addMap() comes first: the steps that read the map
/// find it in the level layer. `scene` is the node that holds that layer.
class LevelBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<LevelBuilder> create(GameBoard* board);
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// Loads the map, reads it into the board's configuration and scales it; never null.
    /// Throws LevelMapError when the map is missing, malformed or empty, or lacks a group that every level needs.
    engine::RefPtr<engine::TileMap> buildMap() const;
    engine::TileMap* getMap(const engine::Node* level) const;

    LevelBuilder* addMap(engine::Node* level);
    LevelBuilder* addBackground(engine::Node* level);
    LevelBuilder* addBoundaries(engine::Node* level);
    LevelBuilder* addStaticCollisions(engine::Node* level);
    LevelBuilder* addUserInputRestingFloor(engine::Node* level);
    LevelBuilder* addPlayer(engine::Node* level);
    LevelBuilder* addFinishLine(engine::Node* level);
    LevelBuilder* addConnectors(engine::Node* level);
    LevelBuilder* addPredefinedUserInputObjects(engine::Node* level);
    LevelBuilder* addPowerUps(engine::Node* level);

    LevelBuilder* addBlockFactory(engine::Node* scene);
    LevelBuilder* addWeightFactory(engine::Node* scene);
    /// With the nozzle and the water gauge.
    LevelBuilder* addWaterFactory(engine::Node* scene);
    LevelBuilder* addLevelTimer(engine::Node* scene);

private:
    LevelBuilder* addFactories(engine::Node* scene, ObjectType type);
};
