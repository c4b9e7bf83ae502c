#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"

#include <functional>
#include <string>

class BaseLockScreen;
class NumPad;
namespace engine {
class Button;
class Properties;
} // namespace engine

/// Adds the pieces of a map's question to a screen, in steps that chain. The steps that read the map do nothing when
/// it has no "finalGameScreen" group.
class FinalGameScreenBuilder : public BaseLevelObjectBuilder {
public:
    using Callback = std::function<void()>;

    static engine::RefPtr<FinalGameScreenBuilder> create(GameBoard* board);
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// The group's properties; null without the group.
    static const engine::Properties* findSettings(const engine::TileMap& map);
    /// Throws LevelMapError.
    engine::RefPtr<engine::TileMap> buildMap() const;

    FinalGameScreenBuilder* addTitle(BaseLockScreen& screen, const engine::TileMap& map);
    FinalGameScreenBuilder* addQuestion(BaseLockScreen& screen, engine::Vec2 position, const engine::TileMap& map);
    FinalGameScreenBuilder* addInputBoxForAnswers(BaseLockScreen& screen);
    /// After the answer box.
    FinalGameScreenBuilder* addNumPad(BaseLockScreen& screen, std::function<void(NumPad*)> onCorrect,
                                      const engine::TileMap& map);
    FinalGameScreenBuilder* addOptions(BaseLockScreen& screen, const Callback& onCorrect, const Callback& onWrong,
                                       const engine::TileMap& map);
    /// With the line that says whether a pick was right.
    FinalGameScreenBuilder* addTimer(BaseLockScreen& screen, Callback onTimeUp);

private:
    engine::RefPtr<engine::Button> createOption(const std::string& text, int index) const;
};
