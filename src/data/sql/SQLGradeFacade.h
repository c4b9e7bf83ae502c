/*
 * Ties the grade interface to the `Grades` table, adding a search by code to what `SQLBaseFacade`
 * offers.
 */
#pragma once

#include "data/facades/GradeFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLGradeFacade : public SQLBaseFacade<GradeFacade> {
public:
    std::string getSQLObjectSubclass() const override { return "Grades"; }
    std::string className() const override { return "SQLGradeFacade"; }
    void bootstrapTable() override;

    engine::RefPtr<GradeModel> findByGradeCode(const std::string& code) override;
};
