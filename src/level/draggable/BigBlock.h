#pragma once

#include "level/draggable/Block.h"

/// A block too long for the screen: folded into rods of ten with the ones on top, until it goes into a gap.
class BigBlock : public Block {
public:
    static engine::RefPtr<BigBlock> create(GameBoard* board, int value);
    BigBlock(GameBoard* board, int value);

    /// A rod, ten cells wide.
    engine::RefPtr<engine::Sprite> getLogOf10() const;

    /// A cut takes only from the top row.
    int getChoppableWeight() const override { return ones; }
    float getChoppableObjectLength() const override;

protected:
    void addLogs() override { fold(); }
    void takeSnappedSize() override { unfold(); }

private:
    void fold();
    void unfold();

    int tens;
    /// From 1 to 10: the top row is never empty.
    int ones;
};
