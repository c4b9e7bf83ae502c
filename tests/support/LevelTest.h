#pragma once

#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/draggable/UserInputObject.h"
#include "level/kinds/BaseLevel.h"
#include "level/objects/Player.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/SharedConstants.h"
#include "support/GameTest.h"
#include "support/LevelMap.h"

class StudentLevelModel;

namespace support {

/// The fixture for tests inside a level: a student is logged in, and any map can be played as any kind of level.
class LevelTest : public GameTest {
protected:
    static constexpr auto Bridge = SharedConstants::LevelType::Bridge;
    static constexpr auto Balancing = SharedConstants::LevelType::Balancing;
    static constexpr auto FireWater = SharedConstants::LevelType::FireWater;

    explicit LevelTest(const host::Options& options = {});

    /// Makes the text the map of that level of the catalogue, whose number picks the world, and answers the
    /// student's record for it.
    engine::RefPtr<StudentLevelModel> prepareLevel(const std::string& type, const std::string& mapText, int number = 1);
    /// Pushes the level and returns once it is built. Its name is still showing, and the player has not started.
    void openLevel(const std::string& type, const LevelMap& map, int number = 1);
    /// The same, and on until the player has stopped at the first connector.
    void openLevelAndWait(const std::string& type, const LevelMap& map, int number = 1);
    /// Pops the level's scene and lets go of it.
    static void leaveLevel();

    /// Of the running level.
    static BaseLevel& level();
    static GameBoard& board() { return *level().getGameBoard(); }
    static LevelConfiguration& configuration() { return *board().getLevelConfiguration(); }
    static PowerUpManager& powerUps() { return *board().getPowerUpManager(); }
    static Player& player() { return *level().getPlayer(); }
    static bool isResultShowing();

    /// The level layer's children of a kind, in drawing order.
    template <class T>
    static std::vector<engine::RefPtr<T>> all() {
        return level().getChildrenOfType<T>();
    }
    /// The first such child; throws when there is none.
    template <class T>
    static T& first() {
        return *all<T>().at(0);
    }
    /// A draggable object of that value that no connector holds; throws when there is none.
    static UserInputObject& loose(int value);
    /// The values of all such objects, rising.
    static std::vector<int> looseValues();

    /// Where the node's position, or a place in cells, is in the window now.
    static engine::Vec2 onScreen(const engine::Node& node);
    static engine::Vec2 onScreen(engine::Vec2 cells);
    static void dragOnto(const engine::Node& object, const engine::Node& target);

    bool hasLogged(const std::string& part) const;
    bool hasPlayed(const std::string& part) const;
};

} // namespace support
