/*
 * Fills a student from a table row and finds the grade and parent behind the ids in that row.
 * `setValues` stores only the ids; each getter hands its id and the shared facade to a `Relation`
 * when asked.
 */
#include "data/models/StudentModel.h"

#include "data/FacadeFactory.h"
#include "shell/SharedConstants.h"

engine::RefPtr<StudentModel> StudentModel::create() {
    return engine::makeRef<StudentModel>();
}

void StudentModel::setValues(int id, std::string newFirstname, std::string newLastname, std::string newLogin,
                             std::string newGender, int newPrimaryCoachId, int newGradeId, std::string newRemoteId) {
    setEntityId(id);
    firstname = std::move(newFirstname);
    lastname = std::move(newLastname);
    login = std::move(newLogin);
    gender = std::move(newGender);
    primaryCoachId = newPrimaryCoachId;
    gradeId = newGradeId;
    remoteId = std::move(newRemoteId);
}

GradeModel* StudentModel::getGrade() const {
    return grade.get(*FacadeFactory::getSharedGradeFacadeInstance(), gradeId);
}

std::string StudentModel::getGradeCode() const {
    const GradeModel* found = getGrade();
    // The fallback keeps the analytics property below filled even when the grade id matches no
    // row.
    return found ? found->getCode() : "unknown";
}

UserModel* StudentModel::getPrimaryCoach() const {
    return primaryCoach.get(*FacadeFactory::getSharedUserFacadeInstance(), primaryCoachId);
}

std::map<std::string, std::string>&
StudentModel::addKeyProperties(std::map<std::string, std::string>& properties) const {
    // Replaces a grade already in the map and leaves its other entries alone.
    properties[SharedConstants::Property::Grade] = getGradeCode();
    return properties;
}
