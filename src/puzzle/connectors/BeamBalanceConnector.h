#pragma once

#include "puzzle/PuzzleEvents.h"
#include "puzzle/connectors/Connector.h"

class Chain;

/// A beam on a pivot, which the child balances by hanging weights on its chains. Once it is balanced it locks level
/// and carries the player.
///
/// Its chains, their links and the weights are its siblings.
class BeamBalanceConnector : public Connector {
public:
    /// The object tokens for each chain, and after those the challenge's test weights.
    using TokenLists = std::vector<std::vector<std::string>>;
    using Chains = std::vector<engine::RefPtr<Chain>>;

    static constexpr int LeftEquationLabelTag = 358;
    static constexpr int RightEquationLabelTag = 359;

    /// The beam lies on the line from `start` to `end`, one cell thick.
    static engine::RefPtr<BeamBalanceConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end,
                                                       TokenLists predefinedWeights, Chains chains);
    BeamBalanceConnector(GameBoard* board, engine::Vec2 start, engine::Vec2 end, TokenLists predefinedWeights,
                         Chains chains);
    ~BeamBalanceConnector() override;

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;
    std::string className() const override { return "BeamBalanceConnector"; }
    /// The beam must have a parent by now. The predefined weights are hung a moment later.
    void activatePhysics() override;

    /// These three reach the chains and whatever hangs from them.
    void setTransformWithPhysics(engine::Vec2 position, float degrees) override;
    void enableTouchRecursively(bool on) override;
    void setVisibleRecursively(bool shown) override;
    void setAsImmutable() override { enableTouchRecursively(false); }

    bool canAttach(UserInputObject* object) override { return object != nullptr; }
    using Connector::canAttach;
    /// Whether the beam is still open and the chain nearest to the object has room.
    bool canConsume(LevelObject* object) override;
    /// Hangs the object on the nearest chain.
    void onConsume(LevelObject* object) override;
    void onCannotConsume(UserInputObject* object) override;
    /// A weight hangs from the lowest thing on its chain, a balloon from the chain's top. Null without chains.
    b2Body* getSnappingBody(UserInputObject* object) override;
    engine::Vec2 getSnappingPosition(UserInputObject* object) override;
    /// Tests the balance. The object, if any, has just been hung.
    void onConnectedWith(UserInputObject* object) override;
    void onDisconnectedWith(UserInputObject* object) override;
    /// Takes effect only while the two sides cancel out and the beam carries something.
    void setConnected(bool filled) override;
    std::string getSnappedNotificationName() const override {
        return PuzzleNotification::SnappedToBeamBalanceConnector;
    }
    std::string getDisconnectedNotificationName() const override {
        return PuzzleNotification::DisconnectedFromBeamBalanceConnector;
    }

    /// From left to right.
    const Chains& getChains() const { return chains; }
    void setChains(Chains newChains);
    /// Null without chains.
    Chain* getClosestChain(engine::Vec2 point) const;
    const TokenLists& getPredefinedWeightsOnChain() const { return predefinedWeightsOnChain; }
    void setPredefinedWeightsOnChain(TokenLists lists) { predefinedWeightsOnChain = std::move(lists); }

    /// Weight times arm, where the ends of the beam are at -1 and 1. Weights make the left one negative.
    float getTorqueLeft() const { return getTorque(true); }
    float getTorqueRight() const { return getTorque(false); }

    /// What hangs on one side, written as a sum; empty in a level without numbers.
    std::string getEquationForSide(bool left) const;
    std::string getLeftEquation() const { return getEquationForSide(true); }
    std::string getRightEquation() const { return getEquationForSide(false); }
    static std::string getEquation(const Chain* chain);

    /// Names of voice lines, with commas between them, to be spoken in place of the equation.
    void setVoices(std::string names) { voices = std::move(names); }

    // For the challenge.

    void setQuestionAndAnswer(std::string newQuestion, int newAnswer);
    /// A text key, or the text itself.
    const std::string& getQuestion() const { return question; }
    int getAnswer() const { return answer; }
    /// Drops the objects of the third list from the beam's height.
    void addTestWeights();

private:
    void addPictures();
    void addPredefinedWeights();
    void addWeightToChain(const std::string& token, engine::Vec2 position);
    static void updateZOrderOnSnapping(UserInputObject* object);
    bool isOnSide(const Chain& chain, bool left) const;
    float getTorque(bool left) const;
    bool areTorquesOpposite() const { return getTorqueLeft() + getTorqueRight() == 0; }
    bool carriesEqualLoads() const { return areTorquesOpposite() && getTorqueRight() != 0; }
    void onLoadChanged();
    void applyAngularImpulse();
    /// 1 when the way to level is anticlockwise, else -1.
    int getWayToLevel() const { return getRotation() > 0 ? 1 : -1; }
    void nudge(float strength);
    void keepComingLevel();
    void lockIfLevel();
    void addEquations();
    void updateEquation();
    void playVoices() const;

    /// Whether the predefined weights hang, so that the beam may be judged.
    bool ready = false;
    std::string question;
    std::string voices;
    int answer = 0;
    TokenLists predefinedWeightsOnChain;
    Chains chains;
    /// One for each chain.
    std::vector<float> arms;
    b2Body* pivotBody = nullptr;
};
