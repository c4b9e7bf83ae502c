/*
 * Declares a gap that compares its weight with the blocks offered to it, where a weight of 0
 * accepts any value.
 */
#pragma once

#include "puzzle/connectors/BlockGap.h"

/// A gap that takes one block of its number.
class SimpleConnector : public BlockGap {
public:
    /// The weight of a gap that any block fills.
    static constexpr int AnyValue = 0;

    static engine::RefPtr<SimpleConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end, int weight);
    SimpleConnector(GameBoard* board, engine::Vec2 start, engine::Vec2 end, int weight);

    bool init() override;
    std::string className() const override { return "SimpleConnector"; }

    int getWeight() const { return weight; }
    // The bat's number is drawn once, by init(), so a weight set after that changes what fits but
    // not what the child reads.
    void setWeight(int value) { weight = value; }

    bool canAttach(UserInputObject* object) override;
    // True as soon as one of the objects fits.
    bool canAttach(const std::vector<UserInputObject*>& objects) override;
    bool canConsume(LevelObject* object) override;
    bool isJoinRequired() override;
    bool isSliceRequired() override;

    void setConnected(bool filled) override;
    engine::Vec2 getSnappingPosition(UserInputObject* object) override;
    std::string getSnappedNotificationName() const override;

private:
    void renderPath();

    int weight;
};
