/*
 * Fills in what PipeFactory leaves open for a pipe of weights: the object it drops, that object's
 * rotation, the sample picture and the label size.
 */
#include "puzzle/factories/WeightFactory.h"

#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/draggable/FlyingWeight.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr int Limit = 200;

} // namespace

RefPtr<WeightFactory> WeightFactory::create(int tag, GameBoard* board, Vec2 position, int unitValue) {
    return makeNode<WeightFactory>(tag, board, position, unitValue);
}

WeightFactory::WeightFactory(int tag, GameBoard* board, Vec2 position, int unitValue)
    : PipeFactory(tag, board, position, unitValue, Limit) {}

RefPtr<Weight> WeightFactory::createWeight(GameBoard* board, int value, bool nonMovable) {
    const bool showText = board->getLevelConfiguration()->getShowText();
    // Only a negative value makes a FlyingWeight: -5 does, while 0 and 5 make a plain Weight.
    if (value < 0)
        return FlyingWeight::create(board, value, showText, nonMovable);
    return Weight::create(board, value, showText, nonMovable);
}

RefPtr<UserInputObject> WeightFactory::createProduct() const {
    // What the pipe drops is made with nonMovable off; other callers of createWeight can choose.
    return createWeight(getGameBoard(), getUnitValue(), false);
}

float WeightFactory::getProductRotation(const UserInputObject& product) const {
    return product.getDefaultRotation();
}

RefPtr<Sprite> WeightFactory::createSample() const {
    return Weight::getIndividualWeight(getSizeOfCell());
}

float WeightFactory::getLabelSize() const {
    // Off a tablet the label takes the full 0.7 in place of PipeFactory's own size.
    return VantorelUtil::isTablet() ? PipeFactory::getLabelSize() : FullLabelSize;
}
