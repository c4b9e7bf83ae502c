#pragma once

#include "level/objects/LevelObject.h"

/// Dims the window beneath a tip. While it is shown, only what lies above it can be touched.
class Mask : public LevelObject {
public:
    /// Adds a hidden mask to `target`, which covers the window wherever the target scrolls.
    static engine::RefPtr<Mask> create(GameBoard* board, int zOrder, engine::Node* target);
    using LevelObject::LevelObject;

    std::string className() const override { return "Mask"; }
    void setVisible(bool shown) override;
    void update(float seconds) override;

private:
    void initWithFile(int z, engine::Node& target);
    void coverWindow();
};
