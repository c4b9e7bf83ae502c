#include "data/models/LevelModel.h"

#include "shell/SharedConstants.h"
#include "shell/localisation/LocaleText.h"

engine::RefPtr<LevelModel> LevelModel::create() {
    return engine::makeRef<LevelModel>();
}

void LevelModel::setValues(int id, const std::string& newName, std::string newCode, std::string newType,
                           std::string newJsonFile, int newSequence) {
    setEntityId(id);
    name = getLocaleText(newName);
    code = std::move(newCode);
    type = std::move(newType);
    jsonFile = std::move(newJsonFile);
    sequence = newSequence;
}

bool LevelModel::isBridgeLevel() const {
    return type == SharedConstants::LevelType::Bridge;
}

bool LevelModel::isBalancingLevel() const {
    return type == SharedConstants::LevelType::Balancing;
}

bool LevelModel::isFireWaterLevel() const {
    return type == SharedConstants::LevelType::FireWater;
}
