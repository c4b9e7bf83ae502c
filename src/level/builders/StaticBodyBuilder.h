#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

class b2Body;

/// Makes the ground: one static body, without an owner, that lasts as long as the world.
class StaticBodyBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<StaticBodyBuilder> create(GameBoard* board) {
        return engine::makeRef<StaticBodyBuilder>(board);
    }
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    b2Body* build(const engine::TileMap& map) const;

    /// Adds a convex shape, whose `points` are offsets in points with y pointing down. No kind of map object asks
    /// for one.
    void createPolygon(b2Body& ground, const engine::MapObject& object, const std::vector<engine::Vec2>& points) const;

private:
    void createFixture(b2Body& ground, const engine::MapObject& object) const;
    void createPolyline(b2Body& ground, const engine::MapObject& object) const;
    void createCircle(b2Body& ground, const engine::MapObject& object) const;
    void createRect(b2Body& ground, const engine::MapObject& object) const;
};
