#pragma once

#include "puzzle/connectors/Connector.h"

class MovingConnectorHolder;

/// Sways its fires from side to side, each at its own pace, over the middle half of its length. It has no body and
/// is never filled; the fires are its siblings and connectors in their own right.
class HorizontalMovingFireConnector : public Connector {
public:
    using Fires = std::vector<engine::RefPtr<Connector>>;
    using Holders = std::vector<engine::RefPtr<MovingConnectorHolder>>;

    static engine::RefPtr<HorizontalMovingFireConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end,
                                                                const Fires& fires);
    HorizontalMovingFireConnector(GameBoard* board, engine::Vec2 start, engine::Vec2 end, const Fires& fires);
    ~HorizontalMovingFireConnector() override;

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;
    std::string className() const override { return "HorizontalMovingFireConnector"; }
    /// These two pass the call on to the fires.
    void addToParent(engine::Node* parent, int z) override;
    void activatePhysics() override;

    const Holders& getConnectorHolders() const { return connectorHolders; }
    void setConnectorHolders(Holders holders);

private:
    double elapsedTime = 0;
    Holders connectorHolders;
};
