#include "data/models/StudentLevelAttemptModel.h"

#include "data/FacadeFactory.h"

engine::RefPtr<StudentLevelAttemptModel> StudentLevelAttemptModel::create() {
    return engine::makeRef<StudentLevelAttemptModel>();
}

void StudentLevelAttemptModel::setValues(int id, int newStudentLevelId, std::string newStatus, int newCompletionDate,
                                         int newTimeTaken, int newScore, int newStepsToSolveLevel, int newNumberOfStars,
                                         std::string newRemoteId) {
    setEntityId(id);
    studentLevelId = newStudentLevelId;
    status = std::move(newStatus);
    completionDate = newCompletionDate;
    timeTaken = newTimeTaken;
    score = newScore;
    stepsToSolveLevel = newStepsToSolveLevel;
    numberOfStars = newNumberOfStars;
    remoteId = std::move(newRemoteId);
}

StudentLevelModel* StudentLevelAttemptModel::getStudentLevel() const {
    return studentLevel.get(*FacadeFactory::getSharedStudentLevelFacadeInstance(), studentLevelId);
}
