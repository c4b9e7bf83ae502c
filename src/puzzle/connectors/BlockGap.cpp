/*
 * Lays the bars and number bats for gaps that take blocks, and does the sums on block sizes. A bat
 * is placed from its bar's position and the height stored by addBar(), so the bar has to be laid
 * first.
 */
#include "puzzle/connectors/BlockGap.h"

#include "level/LevelConfiguration.h"
#include "level/draggable/Block.h"
#include "presentation/characters/Bat.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr int BarZOrder = 1;
constexpr int BatZOrder = 100;
constexpr std::uint8_t BarOpacity = 50;
constexpr float BatTextUnit = 0.5f;
/// In bar heights above the bar's middle.
constexpr float BatAltitude = 1.5f;

} // namespace

void BlockGap::addBar(const char* picture, Vec2 from, Vec2 to, int barTag) {
    removeChildByTag(barTag);
    snapBarHeight = getCellInPoints().height;

    const auto bar = Sprite::create(picture);
    stretchToSize(*bar, {from.distance(to), snapBarHeight});
    // The ends are in the parent's space, hence the subtraction. Half a bar's height lifts the bar
    // so that it rests on the line.
    bar->setPosition(from.midpoint(to) - getPosition() + Vec2{0, snapBarHeight / 2});
    // The tilt counts anticlockwise but a node's rotation clockwise, hence the minus.
    bar->setRotation(-getTiltAngle());
    bar->setOpacity(BarOpacity);
    addChild(bar, BarZOrder, barTag);
}

Node* BlockGap::addNumberBat(int barTag, int value, int batTag) {
    const auto bat = Bat::createFlying(value, BatTextUnit);
    scaleToHeight(*bat, Block::getSingleUnitSnappingScaledSize(getGameBoard()).height);
    bat->setPosition(getPointAboveBar(barTag));
    addChild(bat, BatZOrder, batTag);
    return bat.get();
}

// A child with this tag must exist, as the result of the lookup is used unchecked.
Vec2 BlockGap::getPointAboveBar(int barTag) const {
    return getChildByTag(barTag)->getPosition() + Vec2{0, BatAltitude * snapBarHeight};
}

int BlockGap::getFirstBlockSize() const {
    const auto& sizes = getConfiguration().getBlockSizes();
    return sizes.empty() ? 0 : sizes.front();
}

bool BlockGap::isMultipleOfBlockSize(int units) const {
    const int size = getFirstBlockSize();
    // With blocks of 5, 15 fits and 12 does not. Without a size only 0 fits, which also avoids
    // dividing by zero.
    return size > 0 ? units % size == 0 : units == 0;
}
