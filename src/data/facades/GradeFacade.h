#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/GradeModel.h"

/// The school grades.
class GradeFacade : public BaseFacade<GradeModel> {
public:
    /// Codes are case-sensitive.
    virtual engine::RefPtr<GradeModel> findByGradeCode(const std::string& code) = 0;
};
