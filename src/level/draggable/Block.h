#pragma once

#include "engine/core/WeakPtr.h"
#include "level/draggable/UserInputObject.h"

namespace engine {
class SkeletonNode;
}

/// A number as a row of logs, with a bat that shows it. Blocks fill gaps; scissors cut them and glue joins them.
class Block : public UserInputObject {
public:
    /// The value is at least 1.
    static engine::RefPtr<Block> create(GameBoard* board, int value, bool nonMovable);
    Block(GameBoard* board, int value, bool nonMovable);

    /// One log at its loose size. The look changes every five logs, so that they are easy to count.
    static engine::RefPtr<engine::Sprite> getIndividualLog(const GameBoard* board, int index = 0);
    /// One log, one cell wide.
    static engine::RefPtr<engine::Sprite> getIndividualSnappedLog(const GameBoard* board);
    /// The size of a loose log, in points.
    static engine::Size getSingleUnitScaledSize(const GameBoard* board);
    /// The size of a log that is one cell wide, in points.
    static engine::Size getSingleUnitSnappingScaledSize(const GameBoard* board);

    bool init() override;
    void update(float seconds) override;
    std::string className() const override { return "Block"; }
    void activatePhysics() override;
    void resetGravitationalScale() override;
    void detachedFromConnector(Connector* connector) override;

    bool beginContact(LevelObject* other) override;
    /// Whether this block can be glued to the other.
    bool canConsume(LevelObject* other) override;
    /// Replaces both blocks by their sum.
    void onConsume(LevelObject* other) override;
    /// Replaces the block by the two pieces on either side of the swipe.
    float onRayCast(const SwipeHit& hit) override;

    /// A new block is left alone for a second, so that one stroke does not cut the pieces again.
    bool shouldReactToSlices() const;
    int getMinSplitBlockSize() const { return minSplitBlockSize; }
    void setMinSplitBlockSize(int size) { minSplitBlockSize = size; }
    /// The number of logs that a cut can take from, and their length in pixels.
    virtual int getChoppableWeight() const { return getValue(); }
    virtual float getChoppableObjectLength() const { return getConnectorLength(); }
    /// The piece that a cut into `a` and `b` takes off: the smaller, or the only one.
    int getComputedUnitsOfBlock1(int a, int b) const;

    void addNumberBat();
    void removeNumberBat();

protected:
    /// Makes the logs and sets the content size.
    virtual void addLogs();
    /// Centred in the content size, since a cut is measured from the middle.
    void addRowOfLogs(int count, float y);
    /// Gives the node the size that it has in a gap.
    virtual void takeSnappedSize();
    void fitToConnector() override;

private:
    enum class Side { Left, Right };

    bool isUpright() const { return getRotation() == 0; }
    void placeNumberBat();
    void letBatFlapOnlyNearWindow();
    /// Where the swipe crossed the block's long axis, in points from its middle.
    float getRayMidPointInBody(const SwipeHit& hit) const;
    void slice(const SwipeHit& hit);
    void replaceWithPieces(int leftValue, int rightValue, float cut);
    void addPiece(const engine::RefPtr<Block>& piece, engine::Vec2 position, Side side, float glide);
    void glideBy(float distance);
    void sometimesSay(int left, const char* operation, int right, int result) const;

    float age = 0;
    int minSplitBlockSize = 1;
    /// The bat's moving figure.
    engine::WeakPtr<engine::SkeletonNode> batFigure;
};
