/*
 * Turns named outlines from a JSON document into Box2D bodies. A document must be parsed first; it
 * is kept, so many bodies can be made from it by name. The loader is one shared object, so a new
 * board or document replaces the last for every caller.
 */
#include "level/physics/PhysicsBodyLoader.h"

#include "engine/io/FileUtils.h"
#include "engine/scene/Node.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/physics/PhysicsUtil.h"
#include "shell/platform/CLSLOG.h"

#include <algorithm>

using namespace engine;

namespace {

Vec2 readPoint(const Json& point) {
    return {point["x"].floatOr(0), point["y"].floatOr(0)};
}

} // namespace

PhysicsBodyLoader* PhysicsBodyLoader::getInstance(GameBoard* board) {
    static PhysicsBodyLoader loader;
    loader.gameBoard = board;
    return &loader;
}

bool PhysicsBodyLoader::parseJsonFile(const std::string& path) {
    return parse(FileUtils::instance().readAsset(path).value_or(""));
}

bool PhysicsBodyLoader::parse(std::string_view text) {
    // Text that does not parse still replaces the previous document, with an empty value.
    document = Json::parse(text).value_or(Json());
    return document.isObject();
}

b2Body* PhysicsBodyLoader::bodyFormJson(const Node& node, const std::string& name) const {
    const Json::Array& bodies = document["rigidBodies"].getElements();
    const auto found = std::ranges::find(bodies, name, [](const Json& body) { return body["name"].stringOr(""); });
    if (found == bodies.end() || !gameBoard) {
        CLSLOG("body: %s not found!", name.c_str());
        return nullptr;
    }

    b2World& world = gameBoard->getLevelConfiguration()->getWorld();
    b2Body* body = PhysicsUtil::createBody(world, b2_dynamicBody, node.getPosition(), nullptr);
    const Vec2 origin = readPoint((*found)["origin"]);
    for (const Json& polygon : (*found)["polygons"].getElements()) {
        std::vector<Vec2> corners;
        // Corners become offsets from the origin, scaled by the width on both axes: origin (0.5,
        // 0.5), corner (1, 0.75) and width 200 give (100, 50).
        for (const Json& corner : polygon.getElements())
            corners.push_back((readPoint(corner) - origin) * node.getScaledSize().width);
        PhysicsUtil::addPolygon(*body, corners, CollisionCategory::LooseObject);
    }
    return body;
}
