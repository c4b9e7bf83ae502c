/*
 * Ties the attempt interface to the `StudentLevelAttempts` table, adding the creation of an
 * attempt to what `SQLBaseFacade` offers.
 */
#pragma once

#include "data/facades/StudentLevelAttemptFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLStudentLevelAttemptFacade : public SQLBaseFacade<StudentLevelAttemptFacade> {
public:
    std::string getSQLObjectSubclass() const override { return "StudentLevelAttempts"; }
    std::string className() const override { return "SQLStudentLevelAttemptFacade"; }
    void bootstrapTable() override;

    void createStudentLevelAttemptEntry(int studentLevelId, const std::string& status, int steps, int stars) override;
};
