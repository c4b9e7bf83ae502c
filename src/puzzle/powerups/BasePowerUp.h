#pragma once

#include "level/objects/LevelObject.h"

enum class PowerType { Join, Slice, Balloon, SlowMotion };

/// Base of the power-ups that the player collects by running into them. However it is collected, and however often,
/// a power-up adds one use.
class BasePowerUp : public LevelObject {
public:
    static constexpr int PowerUpShowcaseTag = 356;

    /// `picture` is a file among the level objects' pictures.
    BasePowerUp(GameBoard* board, engine::Vec2 position, PowerType type, const char* picture);

    bool init() override;
    std::string className() const override { return "BasePowerUp"; }
    void activatePhysics() override;
    bool beginContact(LevelObject* other) override;

    PowerType getPowerType() const { return powerType; }

    /// Shows the power-up large in the middle of the window, and then collects it silently. Safe inside a step, and
    /// also after the player has collected it.
    void collectPowerForFirstTime();
    /// Where it flies to, in the window's points.
    virtual engine::Vec2 getAnimationDestination() const;

protected:
    virtual void collectPower() { actualCollectPower(true); }
    virtual void addPowerToGameBoard() = 0;
    /// The flight has ended.
    virtual void afterAddingToGameBoard();

    /// A place on the window's top edge, so many cells right of its middle.
    engine::Vec2 getPlaceAtTop(float cells) const;
    engine::Vec2 getPlaceOfScissorsIcon() const;

private:
    void actualCollectPower(bool withSound);
    void actualAfterAddingToGameBoard();
    void addShowcaseGlow();
    void keepPlaceInWindow();
    void endShowcase();
    engine::RefPtr<engine::Action> flyTo(engine::Vec2 windowPoint, float widthInCells) const;

    PowerType powerType;
    const char* picture;
    /// It has left its place, for the panel or for the showcase.
    bool taken = false;
    bool counted = false;
};
