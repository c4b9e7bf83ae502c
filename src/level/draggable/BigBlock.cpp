/*
 * Shows a long number as rods of ten and a row of single logs, in two layouts. The constructor
 * splits the value once, and both layouts read that split. While the block is loose, the rods are
 * stacked with the singles on top, and a cut is measured along the singles alone. Going into a
 * gap, the block throws its children away and lays the same logs end to end.
 */
#include "level/draggable/BigBlock.h"

#include "level/LevelConfiguration.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr auto RodPicture = "Game-Assets/image/vantorel/levelObjects/Log10.png";
constexpr int LogsInRod = 10;

} // namespace

RefPtr<BigBlock> BigBlock::create(GameBoard* board, int value) {
    return makeNode<BigBlock>(board, value);
}

// The minus one keeps the top row filled at round numbers: 20 gives tens = 19 / 10 = 1 and ones =
// 10, while 23 gives 2 and 3. `tens` has to stay declared before `ones`, which reads it.
BigBlock::BigBlock(GameBoard* board, int value)
    : Block(board, value, false), tens((value - 1) / LogsInRod), ones(value - tens * LogsInRod) {}

RefPtr<Sprite> BigBlock::getLogOf10() const {
    auto rod = Sprite::create(RodPicture);
    scaleToWidth(*rod, LogsInRod * getCellInPoints().width);
    return rod;
}

float BigBlock::getChoppableObjectLength() const {
    return static_cast<float>(ones) * getSizeOfCell().width;
}

void BigBlock::fold() {
    const Size unit = getSingleUnitScaledSize(getGameBoard());
    const float rodHeight = getLogOf10()->getScaledSize().height;
    // Up to 10 there is no rod, so the singles set the width.
    const float width = unit.width * static_cast<float>(tens < 1 ? ones : LogsInRod);
    setContentSize({width, rodHeight * static_cast<float>(tens + 1)});

    const auto middleOfRow = [rodHeight](int row) { return rodHeight * (static_cast<float>(row) + 0.5f); };
    for (int i = 0; i < tens; ++i) {
        const auto rod = getLogOf10();
        rod->setPosition({width / 2, middleOfRow(i)});
        addChild(rod);
    }
    addRowOfLogs(ones, middleOfRow(tens - 1) + unit.height);
}

void BigBlock::unfold() {
    // Laid out in the gap's own units, so the node needs no scale on top.
    const Size unit(getCellInPoints().width * getConfiguration().getCellVsBlockScale(), getCellInPoints().height);
    removeAllChildren();
    setScale(1);
    setContentSize({unit.width * static_cast<float>(getValue()), unit.height});

    float left = 0;
    const auto append = [&](const RefPtr<Sprite>& logs, int count) {
        const float width = unit.width * static_cast<float>(count);
        stretchToSize(*logs, {width, unit.height});
        logs->setPosition({left + width / 2, unit.height / 2});
        addChild(logs);
        left += width;
    };
    // The widths add up to the content size: 23 takes 10 + 10 + 1 + 1 + 1 units.
    for (int i = 0; i < tens; ++i)
        append(getLogOf10(), LogsInRod);
    for (int i = 0; i < ones; ++i)
        append(getIndividualSnappedLog(getGameBoard()), 1);
}
