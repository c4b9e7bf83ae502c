/*
 * Keeps a list of fires on one log and pours water over them from left to right. The list is the
 * shared state: its sum is the log's intensity, which the shield compares with a balloon, and its
 * length decides where the flames and their number bats stand. updateFireIntensity() changes the
 * list, redraws the flames from it and, once it is empty, reports the log as connected and
 * switches the shield off.
 */
#include "puzzle/connectors/MultipleFireConnector.h"

#include "puzzle/connectors/MultipleFireConnectorShield.h"
#include "shell/platform/CLSLOG.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

// Bats that are closer than this would hide each other's numbers with their wings, so every second one flies lower.
constexpr float BatRoomInCells = 2.5f;
constexpr float LowerBatsInCells = 1.5f;

} // namespace

RefPtr<MultipleFireConnector> MultipleFireConnector::create(GameBoard* board, Vec2 start, Vec2 end,
                                                            std::vector<int> intensities) {
    return makeNode<MultipleFireConnector>(board, start, end, std::move(intensities));
}

MultipleFireConnector::MultipleFireConnector(GameBoard* board, Vec2 start, Vec2 end, std::vector<int> intensities)
    : FireConnector(board, start, end, 0), localFireIntensities(std::move(intensities)) {
    // The base was given 0, so the total is set here, after the list has been moved into its
    // member. The qualified name rules out virtual dispatch, which would not reach a subclass from
    // a constructor anyway.
    originalTotalFireIntensity = MultipleFireConnector::getFireIntensity();
}

MultipleFireConnector::~MultipleFireConnector() {
    CLSLOG("removing multiple connector");
}

bool MultipleFireConnector::init() {
    const bool built = FireConnector::init();
    // The shield takes its place and scale from the log's content size, length and scale, so the
    // base has to build first.
    addShield();
    return built;
}

void MultipleFireConnector::onExit() {
    FireConnector::onExit();
    CLSLOG("onExit multiple connector");
}

void MultipleFireConnector::setPosition(Vec2 position) {
    FireConnector::setPosition(position);
    // A position can be set before init() has added the shield, so null is an ordinary case here.
    if (const MultipleFireConnectorShield* shield = getShield())
        shield->updatePhysicsPosition();
}

MultipleFireConnectorShield* MultipleFireConnector::getShield() const {
    return getChildByTag<MultipleFireConnectorShield>(ConnectorShieldTag);
}

void MultipleFireConnector::addShield() {
    const float cell = getCellInPoints().width;
    const float length = getLengthOfConnector();
    CLSLOG("sield pos %f", cell * length * getScaleX() / 2);
    const auto shield =
        MultipleFireConnectorShield::create(getGameBoard(), getContentSize().centre() - Vec2(0, cell / 2));
    if (!shield)
        return;
    // The shield's content size counts in log lengths and it inherits the log's scale, which is
    // divided out. For a log 200 points long with a scale of 2 the shield gets 100, and 1.5 * 100
    // * 2 makes it 300 points wide.
    shield->setScale(ratio(length, getScaleX()), ratio(length, getScaleY()));
    addChild(shield, 0, ConnectorShieldTag);
    // The body's size and place come from the parent and the scale, so this must follow setScale()
    // and addChild().
    shield->activatePhysics();
}

void MultipleFireConnector::deactivateSheild() {
    if (MultipleFireConnectorShield* shield = getShield()) {
        shield->setVisible(false);
        shield->deactivatePhysicsObject();
    }
}

int MultipleFireConnector::getFireIntensity() const {
    return std::accumulate(localFireIntensities.begin(), localFireIntensities.end(), 0);
}

void MultipleFireConnector::addFireSprite() {
    cleanupFire();
    addFireSpritesOnly();
}

void MultipleFireConnector::addFireSpritesOnly() {
    // The fires divide the log evenly and leave the ends free: three fires make 4 spaces and stand
    // at 1/4, 2/4 and 3/4. With cells of 20 points they are crowded once a space is under 50
    // points, and then the second bat hangs 30 points lower.
    const auto spaces = static_cast<float>(localFireIntensities.size() + 1);
    const float cell = getCellInPoints().width;
    const bool crowded = getLengthOfConnector() / spaces < BatRoomInCells * cell;
    int place = 0;
    for (const int intensity : localFireIntensities) {
        ++place;
        const Node* holder =
            addFlames(static_cast<float>(place) / spaces, intensity, MultipleFireSpriteTagBase + place);
        Node* bat = addNumberBat(holder, intensity);
        if (crowded && place % 2 == 0) {
            bat->setPositionY(bat->getPosition().y - ratio(LowerBatsInCells * cell, getScaleY()));
            bat->setZOrder(bat->getZOrder() - 1);
        }
    }
}

void MultipleFireConnector::removeFireObjects() {
    FireConnector::removeFireObjects();
    CLSLOG("Removing all multiple connector fires");
    // The tags run from base + 1 without a gap, as addFireSpritesOnly() gives them, so the first
    // missing tag ends the loop.
    for (int place = 1; Node* holder = getChildByTag(MultipleFireSpriteTagBase + place); ++place)
        removeFlames(*holder);
    CLSLOG("Finished removed all the connectors!");
}

void MultipleFireConnector::updateFireIntensity(int water) {
    // Stops a log that is already out from reporting its connection again.
    if (isConnected() || localFireIntensities.empty())
        return;
    // Fires of 5, 3 and 4 with 7 units of water become 0, 1 and 4, and the list shrinks to 1 and
    // 4. Water left after the last fire is dropped, and a negative amount pours nothing.
    for (int& fire : localFireIntensities) {
        const int poured = std::min(fire, std::max(water, 0));
        fire -= poured;
        water -= poured;
    }
    std::erase(localFireIntensities, 0);

    addFireSprite();
    if (localFireIntensities.empty()) {
        onConnectedWith(nullptr);
        deactivateSheild();
    }
}
