#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"

/// The input's length picks the level whose map it becomes, and so the world and the kind of puzzle.
void fuzz::tryInput(const std::string& input) {
    FuzzedGame& game = FuzzedGame::fresh();
    const std::size_t number = 1 + input.size() % FuzzedGame::LevelCount;
    game.replaceAsset("Game-Assets/image/vantorel/levels/" + FuzzedGame::levelName(number) + ".tmx", input);
    game.playLevel(number);
}
