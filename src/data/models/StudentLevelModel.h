/*
 * Carries one row that ties a student to a level, with the status and best results kept for that
 * pair. A facade creates it and fills it through `setValues`. The setters change only this copy in
 * memory, so a change that must last also has to be written to the table. Student and level are
 * held as plain ids, each with a `Relation` for looking up the model behind it.
 */
#pragma once

#include "data/models/BaseModel.h"
#include "shell/SharedConstants.h"

#include <string>

class LevelModel;
class StudentModel;

namespace LevelStatus = SharedConstants::Status;

/// One student's progress in one level.
class StudentLevelModel : public BaseModel {
public:
    static engine::RefPtr<StudentLevelModel> create();

    /// Takes the columns in table order.
    void setValues(int id, int newStudentId, int newLevelId, std::string newStatus, int newIsCurrent,
                   int newCompletionDate, int newMinTimeTaken, int newMaxScore, int newMinStepsToSolveLevel,
                   int newMaxNumberOfStars, std::string newRemoteId);

    const std::string& getStatus() const { return status; }
    void setStatus(std::string value) { status = std::move(value); }
    int getIsCurrent() const { return isCurrent; }
    void setIsCurrent(int value) { isCurrent = value; }
    // `setValues` receives this and the shortest time as `int`, so a fraction can only come in
    // through the setter.
    double getCompletionDate() const { return completionDate; }
    void setCompletionDate(double value) { completionDate = value; }
    double getMinTimeTaken() const { return minTimeTaken; }
    void setMinTimeTaken(double value) { minTimeTaken = value; }
    int getMaxScore() const { return maxScore; }
    void setMaxScore(int value) { maxScore = value; }
    int getMinStepsToSolveLevel() const { return minStepsToSolveLevel; }
    void setMinStepsToSolveLevel(int value) { minStepsToSolveLevel = value; }
    int getMaxNumberOfStars() const { return maxNumberOfStars; }
    void setMaxNumberOfStars(int value) { maxNumberOfStars = value; }
    const std::string& getRemoteId() const { return remoteId; }
    void setRemoteId(std::string value) { remoteId = std::move(value); }

    /// Null while the student has no row.
    StudentModel* getStudent() const;
    /// Null while the level has no row.
    LevelModel* getLevel() const;

    /// A failed level is none of these three.
    bool isNotStarted() const;
    bool isInProgress() const;
    bool isCompleted() const;
    // `SQLStudentLevelFacade::markAsCurrent` writes the 1 after setting the student's other rows
    // to 0.
    bool isCurrentLevel() const { return isCurrent == 1; }

private:
    int studentId = 0;
    int levelId = 0;
    std::string status;
    int isCurrent = 0;
    double completionDate = 0;
    double minTimeTaken = 0;
    int maxScore = 0;
    // Below 1 means no result yet: `keepBestResult` then accepts whatever step count comes next.
    int minStepsToSolveLevel = 0;
    int maxNumberOfStars = 0;
    std::string remoteId;
    Relation<StudentModel> student;
    Relation<LevelModel> level;
};
