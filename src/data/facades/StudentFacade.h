#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/StudentModel.h"

/// The children who play. Any text is a login, and logins match ignoring the case of ASCII letters.
class StudentFacade : public BaseFacade<StudentModel> {
public:
    /// An existing student keeps the stored grade and spelling.
    virtual engine::RefPtr<StudentModel> findOrCreateStudentAndGrade(const std::string& login, int gradeId) = 0;
    virtual engine::RefPtr<StudentModel> fetchStudentByLogin(const std::string& login) = 0;
    virtual ModelList<StudentModel> fetchAllStudents() = 0;
    virtual int countAllStudents() = 0;
    /// Inserts a student with progress rows, whether or not the login is taken.
    virtual engine::RefPtr<StudentModel> createParentAndStudentIfRequiredAndGrade(const std::string& login,
                                                                                  int gradeId) = 0;
    /// Removes the student together with all progress and attempts.
    virtual void deleteStudentWithLogin(const std::string& login) = 0;
    /// Returns the student after the change.
    virtual engine::RefPtr<StudentModel> updateGradeForStudentAndGrade(int studentId, int gradeId) = 0;
};
