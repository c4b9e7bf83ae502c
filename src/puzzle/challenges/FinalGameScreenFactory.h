#pragma once

#include "puzzle/challenges/BaseLockScreen.h"

class FinalGameScreenBuilder;
namespace engine {
class TileMap;
}

/// Makes the question screen that a map's "finalGameScreen" group describes.
class FinalGameScreenFactory {
public:
    /// Null for an unknown "screenType", whose screen could never end. Throws LevelMapError.
    static engine::RefPtr<BaseLockScreen> getFinalGameScreen(GameBoard* board);
    /// Empty when the map names none.
    static std::string getScreenType(const engine::TileMap& map);

private:
    static void showScreenWithNumpadAndQuestion(BaseLockScreen& screen, FinalGameScreenBuilder& builder,
                                                const engine::TileMap& map);
    static void showScreenWithQuestionAndOptions(BaseLockScreen& screen, FinalGameScreenBuilder& builder,
                                                 const engine::TileMap& map);
};
