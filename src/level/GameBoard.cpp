/*
 * Holds the student's record, the settings, the power-ups and the step count of one attempt, and
 * answers questions about the level from the record. A new board starts with a blank configuration
 * and a fresh power-up manager, which initConfigurationWithMap() then fills from the map.
 */
#include "level/GameBoard.h"

#include "data/models/LevelModel.h"
#include "data/models/StudentLevelModel.h"
#include "level/LevelConfiguration.h"
#include "presentation/voice/VoiceCounter.h"
#include "puzzle/powerups/PowerUpManager.h"

using namespace engine;

RefPtr<GameBoard> GameBoard::create(StudentLevelModel* record) {
    return makeRef<GameBoard>(record);
}

GameBoard::GameBoard(StudentLevelModel* record)
    : studentModel(record),
      levelConfiguration(makeRef<LevelConfiguration>()),
      powerUpManager(makeRef<PowerUpManager>()),
      voiceCounter(VoiceCounter::create()) {}

// The count from before the action is put back plus one, so steps added inside it are dropped.
// With 4 steps before and 3 added by the action, the result is 5, not 7.
void GameBoard::performAsOneStep(const std::function<void()>& action) {
    const int stepsBefore = stepsPerformed;
    action();
    stepsPerformed = stepsBefore + 1;
}

void GameBoard::setStudentModel(StudentLevelModel* record) {
    studentModel = record;
}

void GameBoard::setLevelConfiguration(LevelConfiguration* configuration) {
    levelConfiguration = configuration;
}

void GameBoard::setPowerUpManager(PowerUpManager* manager) {
    powerUpManager = manager;
}

void GameBoard::setVoiceCounter(VoiceCounter* counter) {
    voiceCounter = counter;
}

int GameBoard::getLevelEntityId() const {
    return studentModel->getLevel()->getEntityId();
}

std::string GameBoard::getLevelName() const {
    return studentModel->getLevel()->getName();
}

std::string GameBoard::getLevelMapFileName() const {
    return studentModel->getLevel()->getJsonFile();
}

// The configuration must read the map first, because the three powers are taken from it.
void GameBoard::initConfigurationWithMap(const TileMap& map) {
    levelConfiguration->initWithMap(map);
    powerUpManager->setJoinPower(levelConfiguration->getJoinPower());
    powerUpManager->setSlicePower(levelConfiguration->getSlicePower());
    powerUpManager->setBalloonPower(levelConfiguration->getBalloonPower());
}
