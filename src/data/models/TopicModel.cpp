/*
 * Fills a topic from a table row and looks up its domain and skills on request.
 */
#include "data/models/TopicModel.h"

#include "data/FacadeFactory.h"

engine::RefPtr<TopicModel> TopicModel::create() {
    return engine::makeRef<TopicModel>();
}

void TopicModel::setValues(int id, std::string newCode, std::string newName, std::string newCategory,
                           std::string newSubCategory, int newSequence, int newDomainId) {
    setEntityId(id);
    code = std::move(newCode);
    name = std::move(newName);
    category = std::move(newCategory);
    subCategory = std::move(newSubCategory);
    sequence = newSequence;
    domainId = newDomainId;
}

DomainModel* TopicModel::getDomain() const {
    return domain.get(*FacadeFactory::getSharedDomainFacadeInstance(), domainId);
}

const ModelList<SkillModel>& TopicModel::getSkills() const {
    // The list is kept after the first call, even when empty, so the facade is asked once per
    // model. The reference points into this model and must not outlive it.
    if (!skills)
        skills = FacadeFactory::getSharedSkillFacadeInstance()->findByObjectIds(skillIds);
    return *skills;
}
