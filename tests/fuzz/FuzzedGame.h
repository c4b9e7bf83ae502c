#pragma once

#include "support/LevelTest.h"

namespace fuzz {

/// The game without a display, kept from one input to the next, since starting it takes longer than most inputs do.
class FuzzedGame : public support::LevelTest {
public:
    static constexpr std::size_t LevelCount = 40;

    /// "level-07" for 7: the name of the level's map and of its tips.
    static std::string levelName(std::size_t number);

    /// The game at its first scene, with nothing left of the input before.
    static FuzzedGame& fresh();

    /// Puts the text in the place of an asset until the next input.
    void replaceAsset(const std::string& path, std::string_view text);
    /// Gives the node half a second in the scene, and paints it.
    void showBriefly(const engine::RefPtr<engine::Node>& node);
    /// Opens that level, pokes at it, skips to its challenge and draws that.
    void playLevel(std::size_t number);
    /// Removes the players and what the stores hold, as on a new computer.
    void forgetEverything();
    /// Launches, and looks at the first screen and at the players.
    void launchAndLookAround();

    const host::DataFolder& getDataFolder() const { return host.getDataFolder(); }

private:
    FuzzedGame();
    void TestBody() override {}

    void reset();
    void poke();
    void draw();

    support::TemporaryDirectory replacedAssets;
    int inputsSeen = 0;
};

} // namespace fuzz
