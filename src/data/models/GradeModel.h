#pragma once

#include "data/models/BaseModel.h"

#include <optional>
#include <string>

class SkillModel;

/// A school grade.
class GradeModel : public BaseModel {
public:
    static constexpr const char* KindergartenCode = "KG";

    static engine::RefPtr<GradeModel> create();

    /// Takes the columns in table order.
    void setValues(int id, std::string newCode, std::string newName);

    const std::string& getCode() const { return code; }
    void setCode(std::string value) { code = std::move(value); }
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }

    /// The grade's skills in the user's curriculum, read once.
    const ModelList<SkillModel>& getSkills() const;

private:
    std::string code;
    std::string name;
    mutable std::optional<ModelList<SkillModel>> skills;
};
