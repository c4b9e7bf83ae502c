/*
 * Drives a group of fires by rewriting their x position on each update, from a sine of the shared
 * elapsed time and the pace of each fire's holder. The fires are added to the same parent as this
 * node, so its own position can serve directly as the centre of their swing.
 */
#include "puzzle/connectors/HorizontalMovingFireConnector.h"

#include "level/LevelAssets.h"
#include "level/objects/MovingConnectorHolder.h"
#include "puzzle/connectors/FireConnector.h"
#include "shell/platform/CLSLOG.h"

#include <cmath>

using namespace engine;

namespace {

// The sine runs from -1 to 1, so with a length of 400 a fire strays at most 100 to either side of
// the centre.
constexpr float SwayInLengths = 0.25f;

} // namespace

RefPtr<HorizontalMovingFireConnector> HorizontalMovingFireConnector::create(GameBoard* board, Vec2 start, Vec2 end,
                                                                            const Fires& fires) {
    return makeNode<HorizontalMovingFireConnector>(board, start, end, fires);
}

HorizontalMovingFireConnector::HorizontalMovingFireConnector(GameBoard* board, Vec2 start, Vec2 end, const Fires& fires)
    : Connector(board, getRaisedMidpoint(board, start, end), start, end) {
    for (const auto& fire : fires)
        connectorHolders.push_back(MovingConnectorHolder::create(fire.get()));
}

HorizontalMovingFireConnector::~HorizontalMovingFireConnector() {
    CLSLOG("Calling destructor for HorizontalMovingFireConnector");
}

// Only swaps the list. Connectors in the new holders are added to a parent and given physics by
// later calls of addToParent() and activatePhysics().
void HorizontalMovingFireConnector::setConnectorHolders(Holders holders) {
    connectorHolders = std::move(holders);
}

bool HorizontalMovingFireConnector::init() {
    return setTexture(LevelAssets::Transparent);
}

void HorizontalMovingFireConnector::onEnter() {
    Connector::onEnter();
    scheduleUpdate();
}

void HorizontalMovingFireConnector::addToParent(Node* parent, int z) {
    Connector::addToParent(parent, z);
    for (const auto& holder : connectorHolders)
        holder->getConnector()->addToParent(parent, z);
}

void HorizontalMovingFireConnector::activatePhysics() {
    CLSLOG("HorizontalFire Activating physics: %s", className().c_str());
    for (const auto& holder : connectorHolders)
        holder->getConnector()->activatePhysics();
}

void HorizontalMovingFireConnector::update(float seconds) {
    // The clock runs from the first update, not from the lighting of a fire, so a fire joins the
    // swing at whatever point the sine has reached.
    elapsedTime += seconds;
    for (const auto& holder : connectorHolders) {
        auto* fire = dynamic_cast<FireConnector*>(holder->getConnector());
        // Unlit fires stay where they were placed. A fire that has been put out still counts as
        // lit, so its log goes on swaying.
        if (!fire || !fire->hasBeenLit())
            continue;
        const auto swing = static_cast<float>(std::sin(elapsedTime * holder->getForceConstant()));
        fire->setPositionX(getPosition().x + getLengthOfConnector() * SwayInLengths * swing);
    }
}
