#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/SkillModel.h"

/// The curriculum's skills.
class SkillFacade : public BaseFacade<SkillModel> {
public:
    /// One model for each link between the grade and a skill in the user's curriculum.
    virtual ModelList<SkillModel> findByGradeId(int gradeId) = 0;
};
