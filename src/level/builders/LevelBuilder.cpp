/*
 * Assembles a level step by step: a step has its objects made, hands them to the level or the
 * scene, and returns this so that calls can be chained. buildMap() loads the map and fills the
 * board's configuration from it. Later steps find that same map again among the level's children,
 * by its file name. The steps for water and the timer are given the scene and reach the level
 * through its tag.
 */
#include "level/builders/LevelBuilder.h"

#include "engine/io/FileUtils.h"
#include "engine/io/FormatError.h"
#include "engine/tilemap/TileMap.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelMapError.h"
#include "level/backgrounds/LevelBackgroundLayer.h"
#include "level/builders/BackgroundBuilder.h"
#include "level/builders/ConnectorBuilder.h"
#include "level/builders/CountdownTimerBuilder.h"
#include "level/builders/FinishLineBuilder.h"
#include "level/builders/MapFormat.h"
#include "level/builders/PlayerBuilder.h"
#include "level/builders/PowerUpBuilder.h"
#include "level/builders/StaticBodyBuilder.h"
#include "level/builders/UserInputObjectBuilder.h"
#include "level/builders/UserInputObjectFactoryBuilder.h"
#include "level/builders/WaterIndicatorBuilder.h"
#include "level/draggable/UserInputObject.h"
#include "level/draggable/UserInputObjectRestingFloor.h"
#include "level/objects/Boundaries.h"
#include "level/objects/FinishLine.h"
#include "level/objects/Player.h"
#include "level/overlays/LevelTimer.h"
#include "level/overlays/WaterIndicator.h"
#include "puzzle/connectors/Connector.h"
#include "puzzle/factories/BaseFactory.h"
#include "puzzle/factories/FactoryNozzle.h"
#include "puzzle/powerups/BasePowerUp.h"
#include "shell/NodeTags.h"

using namespace engine;

namespace {

constexpr auto MapFolder = "Game-Assets/image/vantorel/levels/";
/// A map of this name is taken from the writable folder, so that its author can try it without a new build.
constexpr auto TrialMap = "testFile.tmx";

// Any name that contains the trial map's name leads to that one file, and the rest of the name is
// dropped: "a/testFile.tmx" becomes "testFile.tmx" in the writable folder. Other names are taken
// relative to MapFolder.
std::string getMapPath(const std::string& fileName) {
    const bool isTrial = fileName.find(TrialMap) != std::string::npos;
    return isTrial ? FileUtils::instance().getWritablePath() + TrialMap : MapFolder + fileName;
}

RefPtr<TileMap> loadMap(const std::string& fileName) {
    RefPtr<TileMap> map;
    // A FormatError leaves here as a LevelMapError that carries the file name; other exceptions
    // pass through unchanged.
    try {
        map = TileMap::load(getMapPath(fileName));
    } catch (const FormatError& problem) {
        throw LevelMapError(fileName, problem.what());
    }
    if (map->getContentSize().isEmpty())
        throw LevelMapError(fileName, "the map is empty");
    // Checked before the map joins the level, so a refused map leaves nothing behind there. The
    // names are copied into std::string so that the message can be joined with +.
    for (const std::string group : {MapFormat::LevelObjectsGroup, MapFormat::CollisionGroup})
        if (!map->findObjectGroup(group))
            throw LevelMapError(fileName, "the map lacks the group \"" + group + "\"");
    return map;
}

// The level layer must already be in the scene under GameBoardTag before a step that uses this
// runs.
Node* getLevel(const Node* scene) {
    return scene->getChildByTag(GameBoardTag);
}

} // namespace

RefPtr<LevelBuilder> LevelBuilder::create(GameBoard* board) {
    return makeRef<LevelBuilder>(board);
}

RefPtr<TileMap> LevelBuilder::buildMap() const {
    const std::string fileName = getGameBoard()->getLevelMapFileName();
    auto map = loadMap(fileName);
    // Has to run before the scale is set, because getMapScale() is read from this configuration.
    getGameBoard()->initConfigurationWithMap(*map);
    // getMap() looks the map up by this name, so it has to remain the board's own file name.
    map->setName(fileName);
    map->setScale(getConfiguration().getMapScale());
    return map;
}

TileMap* LevelBuilder::getMap(const Node* level) const {
    return level->getChildByName<TileMap>(getGameBoard()->getLevelMapFileName());
}

LevelBuilder* LevelBuilder::addMap(Node* level) {
    level->addChild(buildMap(), MapZOrder, MapTag);
    return this;
}

LevelBuilder* LevelBuilder::addBackground(Node* level) {
    const auto background = BackgroundBuilder::create(getGameBoard())->build();
    // The theme is known only once the background is built, so code that reads it from the
    // configuration has to run after this step.
    getConfiguration().setTheme(background->getTheme());
    level->addChild(background, LevelBackgroundZOrder);
    return this;
}

LevelBuilder* LevelBuilder::addBoundaries(Node* level) {
    const auto boundaries = Boundaries::create(getGameBoard());
    boundaries->activatePhysics();
    level->addChild(boundaries, BoundariesZOrder, BoundariesTag);
    return this;
}

// Adds no node: the ground is a bare body in the physics world, so the returned pointer is not
// kept.
LevelBuilder* LevelBuilder::addStaticCollisions(Node* level) {
    StaticBodyBuilder::create(getGameBoard())->build(*getMap(level));
    return this;
}

LevelBuilder* LevelBuilder::addUserInputRestingFloor(Node* level) {
    level->addChild(UserInputObjectRestingFloor::create(getGameBoard()));
    return this;
}

LevelBuilder* LevelBuilder::addPlayer(Node* level) {
    level->addChild(PlayerBuilder::create(getGameBoard())->build(*getMap(level)), PlayerZOrder);
    return this;
}

LevelBuilder* LevelBuilder::addFinishLine(Node* level) {
    level->addChild(FinishLineBuilder::create(getGameBoard())->build(*getMap(level)));
    return this;
}

LevelBuilder* LevelBuilder::addConnectors(Node* level) {
    for (const auto& connector : ConnectorBuilder::create(getGameBoard())->build(*getMap(level))) {
        // The builder delivers connectors without parent or body, so both are supplied here, the
        // parent first.
        connector->addToParent(level, ConnectorZOrder);
        connector->activatePhysics();
    }
    return this;
}

LevelBuilder* LevelBuilder::addPredefinedUserInputObjects(Node* level) {
    for (const auto& object : UserInputObjectBuilder::create(getGameBoard())->build(*getMap(level))) {
        // Objects from the map arrive without a body, so it is made here, before makeBodyFloat()
        // is called. Weights do not get that last call.
        object->activatePhysics();
        level->addChild(object, UserInputObjectZOrder);
        if (object->getObjectType() == ObjectType::Block)
            object->makeBodyFloat();
    }
    return this;
}

LevelBuilder* LevelBuilder::addPowerUps(Node* level) {
    for (const auto& powerUp : PowerUpBuilder::create(getGameBoard())->build(*getMap(level)))
        level->addChild(powerUp, CollectiblePowerUpZOrder);
    return this;
}

LevelBuilder* LevelBuilder::addBlockFactory(Node* scene) {
    return addFactories(scene, ObjectType::Block);
}

LevelBuilder* LevelBuilder::addWeightFactory(Node* scene) {
    return addFactories(scene, ObjectType::Weight);
}

// The nozzle goes into the level layer, the factories and the gauge into the scene. The gauge is
// built from the map, so the level must already hold it.
LevelBuilder* LevelBuilder::addWaterFactory(Node* scene) {
    addFactories(scene, ObjectType::Water);
    getLevel(scene)->addChild(FactoryNozzle::create(getGameBoard()), FactoryNozzleZOrder);
    scene->addChild(WaterIndicatorBuilder::create(getGameBoard())->build(*getMap(getLevel(scene))));
    return this;
}

LevelBuilder* LevelBuilder::addLevelTimer(Node* scene) {
    // No timer comes back for a map without settings, and the step then changes nothing.
    if (const auto timer = CountdownTimerBuilder::create(getGameBoard())->build(*getMap(getLevel(scene)))) {
        scene->addChild(timer, LevelTimerZOrder, LevelTimerTag);
        // Started last, once the timer is part of the scene.
        timer->startTimer();
    }
    return this;
}

// The builder takes its sizes from the configuration and not from the map node, so this step does
// not look for the level in the scene.
LevelBuilder* LevelBuilder::addFactories(Node* scene, ObjectType type) {
    for (const auto& factory : UserInputObjectFactoryBuilder::create(getGameBoard())->build(type))
        scene->addChild(factory, FactoryZOrder);
    return this;
}
