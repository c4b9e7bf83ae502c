/*
 * Adds to the common table operations one that stores a finished attempt under a student's level
 * row, not a catalogue level.
 */
#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/StudentLevelAttemptModel.h"

/// The record of every finished attempt.
class StudentLevelAttemptFacade : public BaseFacade<StudentLevelAttemptModel> {
public:
    virtual void createStudentLevelAttemptEntry(int studentLevelId, const std::string& status, int steps,
                                                int stars) = 0;
};
