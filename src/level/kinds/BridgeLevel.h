#pragma once

#include "level/kinds/BuildingLevel.h"

class UserInputObject;

/// Gaps to fill with blocks, cut and glued to size.
class BridgeLevel : public BuildingLevel {
public:
    std::string className() const override { return "BridgeLevel"; }

    /// Lost when the next gap needs scissors or glue, both are used up, and nothing on screen fits.
    bool checkGameFailedCondition() override;

protected:
    bool hasChallengeConnector() const override;
    engine::RefPtr<BaseLockScreen> createChallenge() const override;

private:
    std::vector<UserInputObject*> findLooseObjectsInView() const;
};
