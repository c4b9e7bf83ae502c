#pragma once

#include "puzzle/connectors/Connector.h"

class Chain;

/// A beam on a pivot, which the child balances by hanging weights on its chains.
class BeamBalanceConnector : public Connector {
public:
    /// The object tokens for each chain, and after those the challenge's test weights.
    using TokenLists = std::vector<std::vector<std::string>>;
    using Chains = std::vector<engine::RefPtr<Chain>>;

    static engine::RefPtr<BeamBalanceConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end,
                                                       TokenLists predefinedWeights, Chains chains);

    /// Null without chains.
    Chain* getClosestChain(engine::Vec2 point) const;
    void setQuestionAndAnswer(std::string newQuestion, int newAnswer);
    /// Names of voice lines, with commas between them.
    void setVoices(std::string names);
};
