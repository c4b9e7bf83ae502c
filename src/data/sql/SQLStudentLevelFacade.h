/*
 * Maps the level progress of students onto the StudentLevels table, filling in the facade
 * interface on top of the shared SQL base.
 */
#pragma once

#include "data/facades/StudentLevelFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLStudentLevelFacade : public SQLBaseFacade<StudentLevelFacade> {
public:
    /* Pasted into the inherited query texts, so it has to match the name of the table in the
       database. */
    std::string getSQLObjectSubclass() const override { return "StudentLevels"; }
    std::string className() const override { return "SQLStudentLevelFacade"; }
    void bootstrapTable() override;

    void bootstrapForStudent(int studentId, const std::string& login) override;
    void createStudentLevelEntry(int studentId, int levelId, const std::string& status, int steps, int stars) override;
    engine::RefPtr<StudentLevelModel> findNextLevelFor(int studentId, int maxSequence) override;
    ModelList<StudentLevelModel> fetchAllForStudent(int studentId) override;
    void markAsCurrent(int studentId, int studentLevelId) override;
    engine::RefPtr<StudentLevelModel> getCurrentLevel(int studentId) override;

private:
    /* The stored model is const here, so the caller's object does not take on the new values. */
    void keepBestResult(const StudentLevelModel& stored, const std::string& status, int steps, int stars);
    static void markInProgressIfNeeded(StudentLevelModel& progress);
};
