/*
 * Draws a gap with its number on a bat and answers whether a block fits it. Most of the answers
 * compare the weight with a block's value or with the first block size, and those about consuming,
 * joining and slicing turn to no once the gap is connected.
 */
#include "puzzle/connectors/SimpleConnector.h"

#include "level/draggable/UserInputObject.h"
#include "puzzle/PuzzleEvents.h"
#include "shell/SharedPictures.h"

#include <algorithm>

using namespace engine;

RefPtr<SimpleConnector> SimpleConnector::create(GameBoard* board, Vec2 start, Vec2 end, int weight) {
    return makeNode<SimpleConnector>(board, start, end, weight);
}

// The gap is placed halfway between its ends: from (100, 40) to (300, 40) that is (200, 40).
SimpleConnector::SimpleConnector(GameBoard* board, Vec2 start, Vec2 end, int weight)
    : BlockGap(board, start.midpoint(end), start, end), weight(weight) {
    setConnectorType(ConnectorType::Simple);
}

bool SimpleConnector::init() {
    renderPath();
    return true;
}

void SimpleConnector::renderPath() {
    // The bar comes first, because the bat is attached to it by its tag.
    addBar(SharedPictures::OrangeBar, getStartPosition(), getEndPosition(), ConnectorBarTag);
    addNumberBat(ConnectorBarTag, weight, NumberBatTag);
}

bool SimpleConnector::canAttach(UserInputObject* object) {
    // The object must not be null unless the weight is AnyValue, which is tested first.
    return weight == AnyValue || object->getValue() == weight;
}

bool SimpleConnector::canAttach(const std::vector<UserInputObject*>& objects) {
    // An empty list gives false, even when the weight equals the first block size, since that test
    // runs per object.
    return std::ranges::any_of(
        objects, [this](UserInputObject* object) { return canAttach(object) || weight == getFirstBlockSize(); });
}

bool SimpleConnector::canConsume(LevelObject* object) {
    auto* piece = dynamic_cast<UserInputObject*>(object);
    return piece && !isConnected() && canAttach(piece);
}

bool SimpleConnector::isJoinRequired() {
    // With a first block of 5 and a weight of 10, blocks must be joined. AnyValue is 0, so no
    // positive block size asks for it.
    return !isConnected() && getFirstBlockSize() < weight;
}

bool SimpleConnector::isSliceRequired() {
    return !isConnected() && !isMultipleOfBlockSize(weight);
}

void SimpleConnector::setConnected(bool filled) {
    Connector::setConnected(filled);
    // The number goes once the gap is filled. Passing false later does not bring it back.
    if (filled)
        removeChildByTag(NumberBatTag);
}

Vec2 SimpleConnector::getSnappingPosition(UserInputObject* /*object*/) {
    return getPosition() + Vec2{0, snapBarHeight / 2};
}

std::string SimpleConnector::getSnappedNotificationName() const {
    return PuzzleNotification::SnappedToSimpleConnector;
}
