/*
 * Creates the player at its start marker in the map and activates its physics before returning it.
 */
#include "level/builders/PlayerBuilder.h"

#include "level/objects/Player.h"

using namespace engine;

RefPtr<Player> PlayerBuilder::build(const TileMap& map) const {
    auto player = Player::create(getGameBoard(), getMarkerPosition(map, "startPosition"));
    player->activatePhysics();
    return player;
}
