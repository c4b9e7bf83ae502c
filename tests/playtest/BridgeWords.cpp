#include "level/draggable/Block.h"
#include "playtest/Driver.h"
#include "playtest/LevelWords.h"
#include "playtest/NodeTree.h"
#include "puzzle/connectors/MovingTriangleConnector.h"
#include "puzzle/connectors/SimpleConnector.h"
#include "support/Gestures.h"

#include <algorithm>

using namespace engine;

namespace playtest {

namespace {

/// How far a stroke starts and ends from the edges of the block it cuts.
constexpr float StrokeReachInCells = 1.5f;
constexpr float SecondsForABlockToSettle = 3;

Vec2 insideWindow(Vec2 point) {
    const Rect window = windowBox().expanded(-1, -1);
    return {std::clamp(point.x, window.minX(), window.maxX()), std::clamp(point.y, window.minY(), window.maxY())};
}

/// Where the single logs are seen to begin, in the block's space: a big block has them in its top row only.
float findLeftEndOfRow(const Block& block, Size log) {
    for (const auto& sprite : block.getChildrenOfType<Sprite>())
        if (sprite->getScaledSize() == log)
            return sprite->getBoundingBox().minX();
    throw Failure("the block shows no logs");
}

void cut(Driver& driver, Words words) {
    const RefPtr<Block> block = dynamic_cast<Block*>(&driver.target(words[0]).getNode());
    if (!block || words[1] != "after")
        throw Failure("expected cut BLOCK after UNITS");
    support::runUntil([&] { return block->shouldReactToSlices(); }, SecondsForABlockToSettle);

    const Size size = block->getContentSize();
    const Size log = Block::getSingleUnitScaledSize(block->getGameBoard());
    const float x = findLeftEndOfRow(*block, log) + toNumber(words[2]) * log.width;
    const float reach = StrokeReachInCells * block->getCellInPoints().height;
    support::swipe(insideWindow(block->convertToWorldSpace({x, size.height + reach})),
                   insideWindow(block->convertToWorldSpace({x, -reach})));
}

/// The one that the child can reach: a challenge's lies above the level's.
MovingTriangleConnector& findTriangleGap(Driver& driver) {
    MovingTriangleConnector* found = nullptr;
    for (Node* node : driver.target("kind:MovingTriangleConnector").findAll()) {
        auto* gap = static_cast<MovingTriangleConnector*>(node);
        if (!gap->isConnected() && (!found || !gap->getPhysicsBody()))
            found = gap;
    }
    if (!found)
        throw Failure("the window shows no open gap with a handle");
    return *found;
}

void split(Driver& driver, Words words) {
    const MovingTriangleConnector& gap = findTriangleGap(driver);
    const int units = toInteger(words[0]) - gap.getDistanceLeft();
    // The handle follows by whole units, so the finger goes a little further.
    const float pull = (float(units) + (units < 0 ? -0.3f : 0.3f)) * gap.getUnitLength();
    const Vec2 grip =
        gap.convertToWorldSpace(gap.getMovableTriangle()->getPosition()) - Vec2{0, gap.getCellInPoints().height};
    support::drag(grip, grip + Vec2{pull, 0});
}

std::string parts(Driver& driver, Words) {
    const MovingTriangleConnector& gap = findTriangleGap(driver);
    return std::to_string(gap.getDistanceLeft()) + "+" + std::to_string(gap.getDistanceRight());
}

/// The number that a bar of a gap asks for; nothing for a filled bar, which has lost its bat, or any other node.
std::optional<int> numberWantedBy(const Node& bar) {
    using Triangle = MovingTriangleConnector;
    const auto* gap = dynamic_cast<const BlockGap*>(bar.getParent());
    if (!gap)
        return std::nullopt;
    const auto* split = dynamic_cast<const Triangle*>(gap);
    if (bar.getTag() == BlockGap::ConnectorBarTag && gap->getChildByTag(BlockGap::NumberBatTag))
        return split ? split->getDistanceLeft() : static_cast<const SimpleConnector*>(gap)->getWeight();
    if (bar.getTag() == Triangle::RightBarTag && gap->getChildByTag(Triangle::RightNumberBatTag))
        return split->getDistanceRight();
    return std::nullopt;
}

bool isGap(Node& node, const std::string& value) {
    const auto wanted = numberWantedBy(node);
    return wanted && (value.empty() ? node.getParent() == findNextConnector() : *wanted == toInteger(value));
}

} // namespace

void addBridgeWords(Vocabulary& vocabulary) {
    vocabulary.commands["cut"] = {3, 3, cut};
    vocabulary.commands["split"] = {1, 1, split};
    vocabulary.terms["gap"] = isGap;
    vocabulary.facts["parts"] = {0, parts};
}

} // namespace playtest
