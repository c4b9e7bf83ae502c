#pragma once

#include "data/models/BaseModel.h"

#include <optional>
#include <set>
#include <string>

class DomainModel;
class SkillModel;

/// A topic within a domain.
class TopicModel : public BaseModel {
public:
    static engine::RefPtr<TopicModel> create();

    /// Takes the columns in table order.
    void setValues(int id, std::string newCode, std::string newName, std::string newCategory,
                   std::string newSubCategory, int newSequence, int newDomainId);

    const std::string& getCode() const { return code; }
    void setCode(std::string value) { code = std::move(value); }
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    const std::string& getCategory() const { return category; }
    void setCategory(std::string value) { category = std::move(value); }
    const std::string& getSubCategory() const { return subCategory; }
    void setSubCategory(std::string value) { subCategory = std::move(value); }
    int getSequence() const { return sequence; }
    void setSequence(int value) { sequence = value; }

    /// Null while the domain has no row.
    DomainModel* getDomain() const;
    /// The skills named by `skillIds`. No column feeds that set, so a topic read from the store has none.
    const ModelList<SkillModel>& getSkills() const;

private:
    std::string code;
    std::string name;
    std::string category;
    std::string subCategory;
    int sequence = 0;
    int domainId = 0;
    std::set<std::string> skillIds;
    Relation<DomainModel> domain;
    mutable std::optional<ModelList<SkillModel>> skills;
};
