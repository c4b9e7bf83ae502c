#pragma once

#include "level/objects/LevelObject.h"

class b2Joint;
class BeamBalanceConnector;
class Chain;
class Connector;
class UserInputObject;

namespace engine {
class DrawNode;
}

/// Hangs an object on the nearest chain of a beam. For a balloon it goes on to draw the string, and leaves its
/// parent when the string is cut.
class UserInputObjectConnectorJoint : public LevelObject {
public:
    /// Moves the object to its place and makes the joints. Nothing is joined unless the connector is a beam.
    static engine::RefPtr<UserInputObjectConnectorJoint> create(GameBoard* board, Connector* connector,
                                                                UserInputObject* object);
    using LevelObject::LevelObject;
    ~UserInputObjectConnectorJoint() override;

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;
    std::string className() const override { return "UserInputObjectConnectorJoint"; }

private:
    void build(BeamBalanceConnector& beam, UserInputObject& object);
    void tieBalloon(LevelObject& support, const Chain& chain, UserInputObject& object);
    static void hangWeight(BeamBalanceConnector& beam, LevelObject& support, const Chain& chain,
                           UserInputObject& object);
    b2Joint* findString() const;
    void drawString(const LevelObject& support);
    void removeAndReleaseNodeX();
    void releaseNodeX() { line.reset(); }

    /// Null for a weight. The string is looked up among its joints every time: a joint dies without notice.
    engine::RefPtr<UserInputObject> balloon;
    engine::RefPtr<engine::DrawNode> line;
};
