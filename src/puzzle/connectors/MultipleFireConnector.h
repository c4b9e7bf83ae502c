#pragma once

#include "puzzle/connectors/FireConnector.h"

class MultipleFireConnectorShield;

/// Several fires on one log, put out from left to right. A shield bursts small balloons, so the child has to add the
/// fires up.
class MultipleFireConnector : public FireConnector {
public:
    /// The fires count from this plus 1.
    static constexpr int MultipleFireSpriteTagBase = 36600;
    static constexpr int ConnectorShieldTag = 368;

    static engine::RefPtr<MultipleFireConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end,
                                                        std::vector<int> intensities);
    MultipleFireConnector(GameBoard* board, engine::Vec2 start, engine::Vec2 end, std::vector<int> intensities);
    ~MultipleFireConnector() override;

    bool init() override;
    void onExit() override;
    std::string className() const override { return "MultipleFireConnector"; }
    /// Moves the shield's body along.
    void setPosition(engine::Vec2 position) override;

    /// The fires that still burn, from left to right.
    const std::vector<int>& getLocalFireIntensities() const { return localFireIntensities; }
    void setLocalFireIntensities(std::vector<int> intensities) { localFireIntensities = std::move(intensities); }
    /// Their sum.
    int getFireIntensity() const override;
    void updateFireIntensity(int water) override;

protected:
    void addFireSprite() override;
    void removeFireObjects() override;

private:
    void addFireSpritesOnly();
    void addShield();
    void deactivateSheild();
    MultipleFireConnectorShield* getShield() const;

    std::vector<int> localFireIntensities;
};
