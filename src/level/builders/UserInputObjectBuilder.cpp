/*
 * Makes blocks and weights in two ways: from the objects of a map, told apart by their type, and
 * from a short text token. Both ways pass the number through accepts(), which logs the ones it
 * refuses. Map objects are returned with touch enabled and still need a body, while a token's
 * object already has one.
 */
#include "level/builders/UserInputObjectBuilder.h"

#include "engine/tilemap/TileMap.h"
#include "level/builders/MapFormat.h"
#include "level/draggable/Block.h"
#include "level/draggable/Weight.h"
#include "puzzle/factories/BlockFactory.h"
#include "puzzle/factories/WeightFactory.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

RefPtr<UserInputObjectBuilder> UserInputObjectBuilder::create(GameBoard* board) {
    return makeRef<UserInputObjectBuilder>(board);
}

std::vector<RefPtr<UserInputObject>> UserInputObjectBuilder::build(const TileMap& map) const {
    std::vector<RefPtr<UserInputObject>> objects;
    for (const MapObject& entry : getObjects(map, MapFormat::UserInputObjectsGroup)) {
        const bool isBlock = entry.type == "block";
        const int value = entry.properties.getInt("value");
        // An object of a third type is skipped without a log entry, because the condition is
        // settled before accepts() is called.
        if ((!isBlock && entry.type != "weight") || !accepts(isBlock, value))
            continue;
        if (isBlock)
            objects.emplace_back(Block::create(getGameBoard(), value, false));
        else
            objects.emplace_back(WeightFactory::createWeight(getGameBoard(), value, false));
        // The reset position is the place in the map, so a later reset brings the object back
        // there.
        objects.back()->setResetPosition(getPosition(entry));
        objects.back()->setPosition(getPosition(entry));
        objects.back()->enableTouch(true);
    }
    return objects;
}

RefPtr<UserInputObject> UserInputObjectBuilder::build(Vec2 position, const std::string& token) const {
    const int value = VantorelUtil::extractIntegerFromString(token);
    const bool isBlock = token.find('b') != std::string::npos;
    const bool frozen = token.find('#') != std::string::npos;
    if (!accepts(isBlock, value))
        return nullptr;

    RefPtr<UserInputObject> object;
    if (isBlock)
        object = BlockFactory::createBlock(getGameBoard(), value, frozen);
    else
        object = WeightFactory::createWeight(getGameBoard(), value, frozen);
    object->activatePhysics();
    // Must come before resetPosition(), which moves the object to the place stored here.
    object->setResetPosition(position);
    object->resetPosition();
    return object;
}

// Blocks take 1 to 10000, weights also -10000 to -1, so -2 passes as a weight but not as a block.
// 0 is refused for both.
bool UserInputObjectBuilder::accepts(bool isBlock, int value) const {
    const bool sound = isBlock ? MapFormat::isCount(value) : MapFormat::isWeight(value);
    if (!sound)
        logSkipped(isBlock ? "a block of" : "a weight of", value);
    return sound;
}
