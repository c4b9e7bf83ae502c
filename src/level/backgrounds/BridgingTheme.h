/*
 * Replaces the background layer's list of theme folders with one that depends on the edition, and
 * inherits its constructors and drawing.
 */
#pragma once

#include "level/backgrounds/LevelBackgroundLayer.h"

/// The worlds of the sibling editions.
class BridgingTheme : public LevelBackgroundLayer {
public:
    static engine::RefPtr<BridgingTheme> create(const GameBoard* board);
    static engine::RefPtr<BridgingTheme> create(int themeIndex);
    using LevelBackgroundLayer::LevelBackgroundLayer;

protected:
    std::vector<std::string> getThemeIdentifiers() const override;
};
