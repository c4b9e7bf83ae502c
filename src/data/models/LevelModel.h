#pragma once

#include "data/models/BaseModel.h"

#include <string>

/// A level of the catalogue.
class LevelModel : public BaseModel {
public:
    static engine::RefPtr<LevelModel> create();

    /// Takes the columns in table order. The name is a text key; the model keeps its text in the current language.
    void setValues(int id, const std::string& newName, std::string newCode, std::string newType,
                   std::string newJsonFile, int newSequence);

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    const std::string& getCode() const { return code; }
    void setCode(std::string value) { code = std::move(value); }
    const std::string& getType() const { return type; }
    void setType(std::string value) { type = std::move(value); }
    const std::string& getJsonFile() const { return jsonFile; }
    void setJsonFile(std::string value) { jsonFile = std::move(value); }
    int getSequence() const { return sequence; }
    void setSequence(int value) { sequence = value; }

    bool isBridgeLevel() const;
    bool isBalancingLevel() const;
    bool isFireWaterLevel() const;

private:
    std::string name;
    std::string code;
    std::string type;
    std::string jsonFile;
    int sequence = 0;
};
