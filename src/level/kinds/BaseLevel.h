#pragma once

#include "level/GameEndReason.h"
#include "level/objects/SwipeHit.h"
#include "level/physics/ContactListener.h"
#include "shell/app/VantorelLayerBase.h"

#include <box2d/b2_world_callbacks.h>

#include <chrono>
#include <map>
#include <optional>

class ControlsLayer;
class GameBoard;
class LevelObject;
class Player;

namespace engine {
class Scene;
}

/// The layer in which a level is played, and the parent of its objects. It builds the level shortly after it enters
/// the scene, steps the world, follows the player, turns swipes into slices and hands the end to the result overlay.
///
/// The controls, the factories and the challenge are its siblings.
class BaseLevel : public VantorelLayerBase, private b2RayCastCallback {
public:
    BaseLevel();
    ~BaseLevel() override;

    bool initilizeLevel(GameBoard* board);
    GameBoard* getGameBoard() const { return gameBoard.get(); }
    void setGameBoard(GameBoard* board);

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    /// Null until the level is built.
    Player* getPlayer() const;
    ControlsLayer* getControlsLayer() const;
    bool isPlayerMoving() const;
    /// The same level afresh.
    engine::RefPtr<engine::Scene> getRestartScene() override;

    /// Scrolls so that `focus` stands a fifth of the way into the window, without showing past the level's ends.
    void updateViewPort(engine::Vec2 focus);
    void disableTouchesOnUserInputObjects();

    /// Whether the level can no longer be won; sets the board's end reason if so.
    virtual bool checkGameFailedCondition() { return false; }

protected:
    /// Throws LevelMapError, before anything is added, when the map is of no use.
    virtual void addLevelObjects(GameBoard* board) = 0;
    /// The last step of addLevelObjects().
    void startTips();

    /// The level is won or lost. Runs once, and maybe inside the world's step. Overrides call the base first.
    virtual void playerReachedFinishLine();

private:
    struct CrossedObject {
        engine::RefPtr<LevelObject> object;
        engine::Vec2 point;
        float fraction;
    };

    // Building.
    void build();
    void addControls();
    void addListener();
    void activatePhysics();
    void showLevelNumber();
    void initializeDebugDraw() {}

    // Playing.
    void bridgeBuilt();
    bool movePlayerIfPossible();
    void updateLeftBoundary();
    void updateRightBoundary();
    void checkForFailure();

    // Swiping.
    void enableTouches();
    void disableSwipes();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void resetMotionStreak();
    bool shouldAddMotionStreak() const;
    void addMotionStreakPoint(engine::Vec2 point);
    void castRay(engine::Vec2 start, engine::Vec2 end);
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    // Ending.
    void startUpdate();
    void stopUpdate();
    void stopPlayerAndRemovePhysics();
    void showOutroScreen(const engine::RefCounted* endReason);
    void showResult(std::optional<GameEndReason> verdict);
    void startVictoryDanceOnFinishingLevel();
    void reportEnd() const;
    std::map<std::string, std::string> getLevelProperties(const std::string& reasonText) const;

    engine::RefPtr<GameBoard> gameBoard;
    /// After the board, so that it goes before the board's world.
    std::optional<ContactListener> contactListener;
    std::chrono::steady_clock::time_point startTime;
    int failCounter = 0;
    int bridgesBuilt = 0;

    engine::RefPtr<engine::TouchListener> swipeListener;
    SwipeHit swipe;
    std::vector<CrossedObject> crossedObjects;
};
