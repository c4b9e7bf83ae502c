#include "engine/io/Settings.h"

#include "engine/io/Files.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"

#include <fstream>

using namespace engine;

/// The game starts on the input as its settings file, and leaves one that can be read.
void fuzz::tryInput(const std::string& input) {
    FuzzedGame& game = FuzzedGame::fresh();
    game.forgetEverything();
    const std::string path = game.getDataFolder().getPath() + '/' + Settings::FileName;
    files::remove(path + ".damaged");
    std::ofstream(path, std::ios::binary) << input;
    Settings::instance().reload();

    game.launchAndLookAround();
    Settings::instance().setBool("written", true);
    if (!Settings::instance().flush() || !KeyValueStore(path).getBool("written"))
        std::abort();
}
