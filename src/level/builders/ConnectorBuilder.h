/*
 * Declares the builder that reads connectors from a level's map. build() works through a whole
 * map, while getConnector() makes a single connector from two ends and a set of properties. The
 * private helpers each serve one family of kinds and return null for input they cannot use.
 */
#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

#include <string>

namespace engine {
class Properties;
}

class Connector;

class ConnectorBuilder : public BaseLevelObjectBuilder {
public:
    using Connectors = std::vector<engine::RefPtr<Connector>>;

    static engine::RefPtr<ConnectorBuilder> create(GameBoard* board);
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// The map's connectors in its order, without parents or bodies.
    Connectors build(const engine::TileMap& map) const;
    /// Null for an unknown kind and for numbers that make no sense.
    engine::RefPtr<Connector> getConnector(engine::Vec2 start, engine::Vec2 end,
                                           const engine::Properties& properties) const;

private:
    // A `distance` of 0 is allowed and differs from a refused one, which gives null.
    engine::RefPtr<Connector> buildSimpleGap(engine::Vec2 start, engine::Vec2 end, int distance) const;
    engine::RefPtr<Connector> buildTriangleGap(engine::Vec2 start, engine::Vec2 end,
                                               const engine::Properties& properties) const;
    engine::RefPtr<Connector> buildBeam(engine::Vec2 start, engine::Vec2 end,
                                        const engine::Properties& properties) const;
    engine::RefPtr<Connector> buildFire(engine::Vec2 start, engine::Vec2 end,
                                        const std::vector<int>& intensities) const;
    // `entries` is a list separated by commas; with `asSums`, each entry is itself split at '+'.
    engine::RefPtr<Connector> buildMovingFires(engine::Vec2 start, engine::Vec2 end, const std::string& entries,
                                               bool asSums) const;
    // May return fewer numbers than there are texts.
    std::vector<int> readIntensities(const std::vector<std::string_view>& texts) const;
};
