#pragma once

#include "data/models/BaseModel.h"

#include <string>

class StudentLevelModel;

/// One finished attempt at a level.
class StudentLevelAttemptModel : public BaseModel {
public:
    static engine::RefPtr<StudentLevelAttemptModel> create();

    /// Takes the columns in table order.
    void setValues(int id, int newStudentLevelId, std::string newStatus, int newCompletionDate, int newTimeTaken,
                   int newScore, int newStepsToSolveLevel, int newNumberOfStars, std::string newRemoteId);

    const std::string& getStatus() const { return status; }
    void setStatus(std::string value) { status = std::move(value); }
    int getCompletionDate() const { return completionDate; }
    void setCompletionDate(int value) { completionDate = value; }
    int getTimeTaken() const { return timeTaken; }
    void setTimeTaken(int value) { timeTaken = value; }
    int getScore() const { return score; }
    void setScore(int value) { score = value; }
    int getStepsToSolveLevel() const { return stepsToSolveLevel; }
    void setStepsToSolveLevel(int value) { stepsToSolveLevel = value; }
    int getNumberOfStars() const { return numberOfStars; }
    void setNumberOfStars(int value) { numberOfStars = value; }
    const std::string& getRemoteId() const { return remoteId; }
    void setRemoteId(std::string value) { remoteId = std::move(value); }

    /// Null while the progress row is missing.
    StudentLevelModel* getStudentLevel() const;

private:
    int studentLevelId = 0;
    std::string status;
    int completionDate = 0;
    int timeTaken = 0;
    int score = 0;
    int stepsToSolveLevel = 0;
    int numberOfStars = 0;
    std::string remoteId;
    Relation<StudentLevelModel> studentLevel;
};
