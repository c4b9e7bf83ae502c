#pragma once

#include "level/objects/LevelObject.h"

#include <vector>

class UserInputObject;

class ChainLink : public LevelObject {
public:
    /// Comes with its body.
    static engine::RefPtr<ChainLink> create(GameBoard* board, engine::Vec2 position, float density);
    ChainLink(GameBoard* board, engine::Vec2 position, float density);

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;
    std::string className() const override { return "ChainLink"; }
    void activatePhysics() override;

    /// These two reach whatever hangs from the link.
    void setTransformWithPhysics(engine::Vec2 position, float degrees) override;
    void setVisibleRecursively(bool shown) override;

    /// Half a cell by one cell.
    engine::Size getDimension() const;
    /// Every draggable object on the link, each followed by those that hang from it.
    std::vector<UserInputObject*> getHangingObjects() const;

private:
    float density;
};
