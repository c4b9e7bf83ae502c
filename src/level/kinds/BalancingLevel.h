#pragma once

#include "level/kinds/BuildingLevel.h"

/// Beams to balance with weights. It cannot be lost.
class BalancingLevel : public BuildingLevel {
public:
    std::string className() const override { return "BalancingLevel"; }

protected:
    bool hasChallengeConnector() const override;
    engine::RefPtr<BaseLockScreen> createChallenge() const override;
};
