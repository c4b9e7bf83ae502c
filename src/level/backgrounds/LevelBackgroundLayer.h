#pragma once

#include "engine/scene/ParallaxNode.h"

#include <string>
#include <vector>

class GameBoard;

/// The landscape behind a level or a page of the picker: a still sky, a slow sun, and a strip of mountains and
/// clouds that grows as the view moves on. A picture that the theme lacks is left out.
class LevelBackgroundLayer : public engine::ParallaxNode {
public:
    /// An index beyond the list of themes wraps round.
    explicit LevelBackgroundLayer(int themeIndex);
    /// The theme changes every ten levels.
    explicit LevelBackgroundLayer(const GameBoard* board);

    bool init() override;

    /// The name of the theme's folder.
    const std::string& getTheme() const { return theme; }
    /// Where the last piece of the strip begins.
    engine::Vec2 getOffset() const { return extent; }
    /// Shows the landscape as it looks from a view that has scrolled to `position`.
    void updatePosition(engine::Vec2 position);

protected:
    virtual std::vector<std::string> getThemeIdentifiers() const { return {"0"}; }
    virtual void extendBackgroundLayer();

private:
    void extendTo(float x);
    engine::RefPtr<engine::Node> loadPicture(const char* fileName) const;
    engine::Node* addPanorama(const char* fileName, int z, float pace, float left);

    engine::Size windowSize;
    int themeIndex;
    std::string theme;
    engine::Vec2 extent;
};
