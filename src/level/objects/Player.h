#pragma once

#include "level/objects/LevelObject.h"

class Zupo;

enum class PlayerState { Idle, Running, Stopped };

/// Zupo in a level: runs to the right from each "bridge_built" on, and stops before every unfilled connector.
class Player : public LevelObject {
public:
    /// The player's left edge starts at `position`, and its centre one height above.
    static engine::RefPtr<Player> create(GameBoard* board, engine::Vec2 position);
    Player(GameBoard* board, engine::Vec2 position);
    ~Player() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBeforeExit() override;
    std::string className() const override { return "Player"; }
    /// Swallows the touch, unless it is meant for something that lies behind the player.
    bool onTouchBegan(const engine::Touch& touch) override;

    void activatePhysics() override;
    void deletePhysicsObject() override;
    void deactivatePhysicsObject() override;
    /// The second body, which senses the beams beneath the player; the main body in an edition without one.
    b2Body* getAlternatePhysicsBody() const { return secondBody ? secondBody : body; }

    PlayerState getPlayerState() const { return playerState; }
    void setPlayerState(PlayerState state) { playerState = state; }
    bool isPlayerRunning() const { return playerState == PlayerState::Running; }
    Zupo* getZupo() const { return zupo.get(); }
    void setZupo(Zupo* character);

    /// The run starts after the next step, so this is safe inside one.
    void startMovingPlayer();
    void stopPlayer();
    void stopPlayerSound();
    void startVictoryDance();

    /// In metres per second.
    float getVelocity() const { return velocity; }
    void setNewVelocity(float metresPerSecond) { velocity = metresPerSecond; }
    void resetToOriginalVelocity();

private:
    void actualStartMovingPlayer();
    void actualUpdate();
    void setMoveVelocity() const;
    void holdStill() const;
    void updatePlayerRotationByPolylineAngle();
    void playRunningSound();
    void showLoop(int face, const char* animation);

    b2Body* secondBody = nullptr;
    engine::RefPtr<Zupo> zupo;
    PlayerState playerState = PlayerState::Idle;
    float velocity = 0;
    int runningSoundId = 0;
};
