#pragma once

#include "puzzle/PuzzleEvents.h"
#include "puzzle/connectors/Connector.h"

/// A burning log, put out with water. It catches fire when the player comes within a window's width.
///
/// Water arrives inside the world's step, so nothing that follows from it may change a body at once.
class FireConnector : public Connector {
public:
    /// A rest of this much or less burns out by itself.
    static constexpr int GreatestRest = 4;
    static constexpr int FireSpriteTag = 366;

    /// The log lies on the line from `start` to `end`, one cell thick.
    static engine::RefPtr<FireConnector> create(GameBoard* board, engine::Vec2 start, engine::Vec2 end, int intensity);
    FireConnector(GameBoard* board, engine::Vec2 start, engine::Vec2 end, int intensity);
    ~FireConnector() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    std::string className() const override { return "FireConnector"; }
    /// A solid log, which is in the way until the fire is out.
    void activatePhysics() override;

    bool beginContact(LevelObject* other) override;
    bool canAttach(UserInputObject* object) override { return object != nullptr; }
    using Connector::canAttach;
    bool canConsume(LevelObject* object) override;
    /// Pours the object's value on the fire.
    void onConsume(LevelObject* object) override;
    engine::Vec2 getSnappingPosition(UserInputObject* object) override;
    /// Puts the fire out.
    void onConnectedWith(UserInputObject* object) override;
    std::string getSnappedNotificationName() const override { return PuzzleNotification::SnappedToSimpleConnector; }

    /// What is still burning.
    virtual int getFireIntensity() const { return fireIntensity; }
    int getOriginalTotalFireIntensity() const { return originalTotalFireIntensity; }
    virtual void updateFireIntensity(int water);
    /// Stays true after the fire is out.
    bool hasBeenLit() const { return fireLitCount > 0; }
    /// Takes the object that touches the log, if there is one.
    void updateConnectorWithNewValues();

protected:
    /// Replaces the flames and the numbers by flames of the present size.
    virtual void addFireSprite();
    virtual void removeFireObjects();
    void removeNumbersFromConnector();
    void addFireAndBats();
    void cleanupFire();

    /// Flames at that share of the log's length. Answers the node that holds them.
    engine::Node* addFlames(float share, int intensity, int holderTag);
    void removeFlames(engine::Node& holder);
    /// Beneath the holder; null without one.
    engine::Node* addNumberBat(const engine::Node* holder, int value);
    /// Scales a child so that it has this size in the level, however the log is stretched.
    void giveSize(engine::Node& child, engine::Size size) const;

    int originalTotalFireIntensity;

private:
    void addLogs();
    void take(UserInputObject* object);

    int fireIntensity;
    int fireLitCount = 0;
};
