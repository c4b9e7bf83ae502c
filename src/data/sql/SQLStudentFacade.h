/*
 * Ties the student interface to the `Students` table. On top of what `SQLBaseFacade` offers, it
 * covers a student's life from creation with a parent to deletion with all progress.
 */
#pragma once

#include "data/facades/StudentFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLStudentFacade : public SQLBaseFacade<StudentFacade> {
public:
    std::string getSQLObjectSubclass() const override { return "Students"; }
    std::string className() const override { return "SQLStudentFacade"; }
    void bootstrapTable() override;

    engine::RefPtr<StudentModel> findOrCreateStudentAndGrade(const std::string& login, int gradeId) override;
    engine::RefPtr<StudentModel> fetchStudentByLogin(const std::string& login) override;
    ModelList<StudentModel> fetchAllStudents() override;
    int countAllStudents() override;
    /* Inserts without looking for the login first; `findOrCreateStudentAndGrade` makes that check. */
    engine::RefPtr<StudentModel> createParentAndStudentIfRequiredAndGrade(const std::string& login,
                                                                          int gradeId) override;
    /* Does nothing for an unknown login. */
    void deleteStudentWithLogin(const std::string& login) override;
    engine::RefPtr<StudentModel> updateGradeForStudentAndGrade(int studentId, int gradeId) override;
};
