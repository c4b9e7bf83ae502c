#pragma once

#include "level/objects/LevelObject.h"

#include <vector>

class ChainLink;
class UserInputObject;

/// Hangs from a beam and carries weights. Its links are its siblings, not its children.
class Chain : public LevelObject {
public:
    using Links = std::vector<engine::RefPtr<ChainLink>>;

    /// The chain gets `linkCount` links below its first.
    static engine::RefPtr<Chain> create(GameBoard* board, engine::Vec2 position, LevelObject* anchor, int linkCount,
                                        float linkDensity, int maxWeights);
    Chain(GameBoard* board, engine::Vec2 position, LevelObject* anchor, int linkCount, float linkDensity,
          int maxWeights);

    std::string className() const override { return "Chain"; }

    /// Makes the links and hangs them from the anchor's body. The chain must have a parent by then.
    void activatePhysics() override;
    void activatePhysics(LevelObject* newAnchor);

    /// These three reach the links and whatever hangs from them.
    void enableTouchRecursively(bool on) override;
    void setTransformWithPhysics(engine::Vec2 position, float degrees) override;
    void setVisibleRecursively(bool shown) override;

    /// Whether there is room for one more object.
    bool canConsume(LevelObject* other) override;

    /// From the top down; empty until the physics is active.
    const Links& getLinks() const { return links; }
    void setLinks(Links newLinks) { links = std::move(newLinks); }
    b2Body* getStartingLink() const;
    b2Body* getLastLink() const;
    float getLength() const { return length; }

    /// The weights from the top down, then the balloons.
    std::vector<UserInputObject*> getAttachedObjects() const;
    /// Their values.
    std::vector<int> getWeightArrayAttached() const;
    int getWeightAttached() const;

private:
    ChainLink& addLink(engine::Vec2 position, float density);

    Links links;
    /// It owns the chain, so the chain must not own it.
    LevelObject* anchor;
    int linkCount;
    float linkDensity;
    int maxWeights;
    float length = 0;
};
