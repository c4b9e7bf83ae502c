#include "data/models/SkillModel.h"

#include "data/FacadeFactory.h"

engine::RefPtr<SkillModel> SkillModel::create() {
    return engine::makeRef<SkillModel>();
}

void SkillModel::setValues(int id, std::string newCode, int newLastNAnswerToConsider, int newMinAccuracy,
                           int newMinCorrectAnswers, std::string newName, int newPercentageCorrectAnswerPerPlay,
                           int newSequence, int newTopicId) {
    setEntityId(id);
    code = std::move(newCode);
    lastNAnswerToConsider = newLastNAnswerToConsider;
    minAccuracy = newMinAccuracy;
    minCorrectAnswers = newMinCorrectAnswers;
    name = std::move(newName);
    percentageCorrectAnswerPerPlay = newPercentageCorrectAnswerPerPlay;
    sequence = newSequence;
    topicId = newTopicId;
}

TopicModel* SkillModel::getTopic() const {
    return topic.get(*FacadeFactory::getSharedTopicFacadeInstance(), topicId);
}

const ModelList<GradeModel>& SkillModel::getGrades() const {
    if (!grades)
        grades = FacadeFactory::getSharedGradeFacadeInstance()->findByObjectIds(gradeIds);
    return *grades;
}
