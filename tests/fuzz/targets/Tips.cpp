#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"

#include <array>

/// The input's length picks the level that it teaches: bridges, beams or fires.
void fuzz::tryInput(const std::string& input) {
    constexpr std::array<std::size_t, 6> LevelsWithTips{1, 3, 5, 6, 15, 18};
    FuzzedGame& game = FuzzedGame::fresh();
    const std::size_t number = LevelsWithTips[input.size() % LevelsWithTips.size()];
    game.replaceAsset("Game-Assets/json/gameSceneTips/" + FuzzedGame::levelName(number) + ".json", input);
    game.playLevel(number);
}
