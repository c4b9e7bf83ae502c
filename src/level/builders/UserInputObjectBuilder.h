#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

#include <string>

class UserInputObject;

class UserInputObjectBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<UserInputObjectBuilder> create(GameBoard* board);
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// The objects that lie ready in the map, placed but without bodies.
    std::vector<engine::RefPtr<UserInputObject>> build(const engine::TileMap& map) const;

    /// The object of a token, placed and with its body: "12" is a weight, "-2" a balloon, "b3" a block, and a "#"
    /// freezes it. Null when the token's number is 0 or makes no sense.
    engine::RefPtr<UserInputObject> build(engine::Vec2 position, const std::string& token) const;

private:
    bool accepts(bool isBlock, int value) const;
};
