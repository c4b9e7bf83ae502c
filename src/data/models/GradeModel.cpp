#include "data/models/GradeModel.h"

#include "data/FacadeFactory.h"

engine::RefPtr<GradeModel> GradeModel::create() {
    return engine::makeRef<GradeModel>();
}

void GradeModel::setValues(int id, std::string newCode, std::string newName) {
    setEntityId(id);
    code = std::move(newCode);
    name = std::move(newName);
}

const ModelList<SkillModel>& GradeModel::getSkills() const {
    if (!skills)
        skills = FacadeFactory::getSharedSkillFacadeInstance()->findByGradeId(getEntityId());
    return *skills;
}
