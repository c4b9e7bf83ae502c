#pragma once

#include "data/models/BaseModel.h"

#include <string>

/// A broad area of the curriculum.
class DomainModel : public BaseModel {
public:
    static engine::RefPtr<DomainModel> create();

    /// Takes the columns in table order.
    void setValues(int id, std::string newCode, std::string newName);

    const std::string& getCode() const { return code; }
    void setCode(std::string value) { code = std::move(value); }
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }

private:
    std::string code;
    std::string name;
};
