#pragma once

#include "engine/core/RefPtr.h"
#include "level/GameEndReason.h"

#include <functional>
#include <string>

namespace engine {
class TileMap;
}

class LevelConfiguration;
class PowerUpManager;
class StudentLevelModel;
class VoiceCounter;

/// The state of one attempt at a level, shared by the level layer, its objects, the tips and the result overlay.
///
/// A board is never reused. It holds no node, so whatever needs it may keep it; its physics world lives as long as
/// it does.
class GameBoard : public engine::RefCounted {
public:
    static engine::RefPtr<GameBoard> create(StudentLevelModel* record);
    explicit GameBoard(StudentLevelModel* record);

    GameEndReason getGameOverReason() const { return gameOverReason; }
    void setGameOverReason(GameEndReason reason) { gameOverReason = reason; }

    int getStepsPerformed() const { return stepsPerformed; }
    /// Once for each action of the child; the stars depend on the count.
    void addStepsPerformed() { ++stepsPerformed; }
    /// Runs an action of the child and counts it as one step, however many its consequences would count.
    void performAsOneStep(const std::function<void()>& action);

    StudentLevelModel* getStudentModel() const { return studentModel.get(); }
    void setStudentModel(StudentLevelModel* record);
    LevelConfiguration* getLevelConfiguration() const { return levelConfiguration.get(); }
    /// Only before any object is made: their bodies live in the configuration's world.
    void setLevelConfiguration(LevelConfiguration* configuration);
    PowerUpManager* getPowerUpManager() const { return powerUpManager.get(); }
    void setPowerUpManager(PowerUpManager* manager);
    VoiceCounter* getVoiceCounter() const { return voiceCounter.get(); }
    void setVoiceCounter(VoiceCounter* counter);

    int getLevelEntityId() const;
    std::string getLevelName() const;
    std::string getLevelMapFileName() const;

    /// Reads the map's settings and its starting counts of scissors, glue and balloons.
    void initConfigurationWithMap(const engine::TileMap& map);

private:
    GameEndReason gameOverReason = GameEndReason::Aborted;
    int stepsPerformed = 0;
    engine::RefPtr<StudentLevelModel> studentModel;
    engine::RefPtr<LevelConfiguration> levelConfiguration;
    engine::RefPtr<PowerUpManager> powerUpManager;
    engine::RefPtr<VoiceCounter> voiceCounter;
};
