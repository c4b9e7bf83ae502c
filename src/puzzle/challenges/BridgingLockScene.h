#pragma once

#include "puzzle/challenges/BaseLockScreen.h"

class MovingTriangleConnector;

/// The friendly-numbers challenge: the child splits a fresh copy of the map's last level triangle gap so that one part
/// is a multiple of ten, and then adds the two parts that it began with.
class BridgingLockScene : public BaseLockScreen {
public:
    /// Null when the level gives no puzzle that can be solved. Throws LevelMapError.
    static engine::RefPtr<BridgingLockScene> create(GameBoard* board);
    explicit BridgingLockScene(GameBoard* board);
    ~BridgingLockScene() override;

    void onEnter() override;
    std::string className() const override { return "BridgingLockScene"; }
    std::string getTitleText() const override;
    int getAnswer() const override { return initialLeftDistance + initialRightDistance; }

    MovingTriangleConnector* getConnector() const { return connector.get(); }
    void setConnector(MovingTriangleConnector* gap);
    int getIntitialLeftDistance() const { return initialLeftDistance; }
    void setIntitialLeftDistance(int units) { initialLeftDistance = units; }
    int getIntitialRightDistance() const { return initialRightDistance; }
    void setIntitialRightDistance(int units) { initialRightDistance = units; }

private:
    bool addPlayableLayer() override;
    void onHandleMoved();
    void checkForFriendlyNumber();
    void showQuestion(int a, int b);

    int initialRightDistance = 0;
    int initialLeftDistance = 0;
    engine::RefPtr<MovingTriangleConnector> connector;
};
