/*
 * Supplies what a pipe needs in order to drop blocks: the product, its sample picture and the
 * limit. PipeFactory does the work and calls back into createSample() during init() and into
 * createProduct() at a tap.
 */
#include "puzzle/factories/BlockFactory.h"

#include "engine/core/Controller.h"
#include "level/LevelConfiguration.h"
#include "level/draggable/BigBlock.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

namespace {

// A total of values that is checked before a tap produces, so the last block may pass it: blocks
// of 200 come three times, up to 600, and the fourth tap gives none.
constexpr int Limit = 500;
constexpr int LongestRowOfLogs = 100;

} // namespace

RefPtr<BlockFactory> BlockFactory::create(int tag, GameBoard* board, Vec2 position, int unitValue) {
    return makeNode<BlockFactory>(tag, board, position, unitValue);
}

BlockFactory::BlockFactory(int tag, GameBoard* board, Vec2 position, int unitValue)
    : PipeFactory(tag, board, position, unitValue, Limit) {}

RefPtr<Block> BlockFactory::createBlock(GameBoard* board, int value, bool nonMovable) {
    // A value of exactly 100 is still an ordinary block; 101 is the first big one. The big block
    // takes no nonMovable flag.
    if (value > LongestRowOfLogs)
        return BigBlock::create(board, value);
    return Block::create(board, value, nonMovable);
}

bool BlockFactory::init() {
    if (!PipeFactory::init())
        return false;
    if (getConfiguration().getBlockFactoryNotShown()) {
        // The pipe is still fully built, so showing it later takes no more than visibility and
        // touch.
        setVisible(false);
        enableTouch(false);
    }
    return true;
}

void BlockFactory::produceUserInputObject() {
    CLSLOG("BlockFactory: produceUserInputObject");
    PipeFactory::produceUserInputObject();
    CLSLOG("DONE BlockFactory: produceUserInputObject");
}

RefPtr<UserInputObject> BlockFactory::createProduct() const {
    return createBlock(getGameBoard(), getUnitValue(), false);
}

RefPtr<Sprite> BlockFactory::createSample() const {
    auto log = Block::getIndividualLog(getGameBoard());
    log->setScale(log->getScale() / controller().getContentScaleFactor());
    log->setRotation(-90);
    return log;
}
