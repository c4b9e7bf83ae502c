#pragma once

#include "puzzle/challenges/BaseLockScreen.h"

class BeamBalanceConnector;

/// The beam-balance challenge: the child balances a fresh copy of the map's last connector with its test weights, and
/// then answers that beam's question.
class BeamBalanceLockScreen : public BaseLockScreen {
public:
    /// The board is a new one, whose world is empty. Null when the level gives no puzzle that can be solved. Throws
    /// LevelMapError.
    static engine::RefPtr<BeamBalanceLockScreen> create(GameBoard* board);
    explicit BeamBalanceLockScreen(GameBoard* board);
    ~BeamBalanceLockScreen() override;

    std::string className() const override { return "BeamBalanceLockScreen"; }
    std::string getTitleText() const override { return "Balance the bridge!"; }
    int getAnswer() const override;

    BeamBalanceConnector* getConnector() const { return connector.get(); }
    void setConnector(BeamBalanceConnector* beam);

private:
    bool addPlayableLayer() override;
    void checkForBeamBalanced();
    void showQuestion();
    void adjustUserInputObjects();

    engine::RefPtr<BeamBalanceConnector> connector;
};
