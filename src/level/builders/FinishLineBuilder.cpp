/*
 * Places the finish line at its marker in the map and activates its physics before returning it.
 */
#include "level/builders/FinishLineBuilder.h"

#include "level/objects/FinishLine.h"

using namespace engine;

RefPtr<FinishLine> FinishLineBuilder::build(const TileMap& map) const {
    auto finish = FinishLine::create(getGameBoard(), getMarkerPosition(map, "finishPosition"));
    finish->activatePhysics();
    return finish;
}
