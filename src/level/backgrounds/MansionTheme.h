/*
 * Gives the background layer a fixed list of four theme folders, so a board whose level has entity
 * id 41 begins again with the first.
 */
#pragma once

#include "level/backgrounds/LevelBackgroundLayer.h"

/// The four worlds of this game.
class MansionTheme : public LevelBackgroundLayer {
public:
    static engine::RefPtr<MansionTheme> create(const GameBoard* board);
    static engine::RefPtr<MansionTheme> create(int themeIndex);
    using LevelBackgroundLayer::LevelBackgroundLayer;

protected:
    std::vector<std::string> getThemeIdentifiers() const override { return {"0", "1", "2", "3"}; }
};
