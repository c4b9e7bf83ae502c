/*
 * Ties the skill interface to the `Skills` table, adding a search by grade to what `SQLBaseFacade`
 * offers.
 */
#pragma once

#include "data/facades/SkillFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLSkillFacade : public SQLBaseFacade<SkillFacade> {
public:
    std::string getSQLObjectSubclass() const override { return "Skills"; }
    std::string className() const override { return "SQLSkillFacade"; }
    void bootstrapTable() override;

    ModelList<SkillModel> findByGradeId(int gradeId) override;
};
