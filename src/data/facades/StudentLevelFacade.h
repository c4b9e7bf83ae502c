#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/StudentLevelModel.h"

/// Each student's progress through the catalogue.
class StudentLevelFacade : public BaseFacade<StudentLevelModel> {
public:
    /// Makes a new student's rows and opens the first level. Call it once, in the transaction that makes the student.
    virtual void bootstrapForStudent(int studentId, const std::string& login) = 0;
    /// Records a finished attempt and keeps the fewest steps and the most stars. A completed level stays completed.
    virtual void createStudentLevelEntry(int studentId, int levelId, const std::string& status, int steps,
                                         int stars) = 0;
    /// Opens and returns the level after the current one; null without a current level or beyond `maxSequence`.
    virtual engine::RefPtr<StudentLevelModel> findNextLevelFor(int studentId, int maxSequence) = 0;
    /// In playing order.
    virtual ModelList<StudentLevelModel> fetchAllForStudent(int studentId) = 0;
    virtual void markAsCurrent(int studentId, int studentLevelId) = 0;
    virtual engine::RefPtr<StudentLevelModel> getCurrentLevel(int studentId) = 0;
};
