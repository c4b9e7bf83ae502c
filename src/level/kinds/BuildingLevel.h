#pragma once

#include "level/kinds/BaseLevel.h"

class BaseLockScreen;

/// What bridge and balancing levels share: the child builds the way from loose objects, and a win may be followed by
/// a challenge.
class BuildingLevel : public BaseLevel {
public:
    /// Whether the attempt, as it has ended, leads to a challenge rather than straight to the result.
    bool shouldShowLockScreen() const;

protected:
    void addLevelObjects(GameBoard* board) override;
    void playerReachedFinishLine() override;

    /// Whether the level has the connector that its kind's challenge is made of.
    virtual bool hasChallengeConnector() const = 0;
    /// Null when the level gives no puzzle that can be solved.
    virtual engine::RefPtr<BaseLockScreen> createChallenge() const = 0;

private:
    void showLockScreen();
    engine::RefPtr<BaseLockScreen> createLockScreen() const;
};
