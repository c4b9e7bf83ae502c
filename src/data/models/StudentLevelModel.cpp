#include "data/models/StudentLevelModel.h"

#include "data/FacadeFactory.h"

engine::RefPtr<StudentLevelModel> StudentLevelModel::create() {
    return engine::makeRef<StudentLevelModel>();
}

void StudentLevelModel::setValues(int id, int newStudentId, int newLevelId, std::string newStatus, int newIsCurrent,
                                  int newCompletionDate, int newMinTimeTaken, int newMaxScore,
                                  int newMinStepsToSolveLevel, int newMaxNumberOfStars, std::string newRemoteId) {
    setEntityId(id);
    studentId = newStudentId;
    levelId = newLevelId;
    status = std::move(newStatus);
    isCurrent = newIsCurrent;
    completionDate = newCompletionDate;
    minTimeTaken = newMinTimeTaken;
    maxScore = newMaxScore;
    minStepsToSolveLevel = newMinStepsToSolveLevel;
    maxNumberOfStars = newMaxNumberOfStars;
    remoteId = std::move(newRemoteId);
}

StudentModel* StudentLevelModel::getStudent() const {
    return student.get(*FacadeFactory::getSharedStudentFacadeInstance(), studentId);
}

LevelModel* StudentLevelModel::getLevel() const {
    return level.get(*FacadeFactory::getSharedLevelFacadeInstance(), levelId);
}

bool StudentLevelModel::isNotStarted() const {
    return status == LevelStatus::NotStarted;
}

bool StudentLevelModel::isInProgress() const {
    return status == LevelStatus::InProgress;
}

bool StudentLevelModel::isCompleted() const {
    return status == LevelStatus::Completed;
}
