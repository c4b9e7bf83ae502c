#pragma once

#include "data/models/BaseModel.h"

#include <optional>
#include <set>
#include <string>

class GradeModel;
class TopicModel;

/// A skill within a topic.
class SkillModel : public BaseModel {
public:
    static engine::RefPtr<SkillModel> create();

    /// Takes the columns in table order.
    void setValues(int id, std::string newCode, int newLastNAnswerToConsider, int newMinAccuracy,
                   int newMinCorrectAnswers, std::string newName, int newPercentageCorrectAnswerPerPlay,
                   int newSequence, int newTopicId);

    const std::string& getCode() const { return code; }
    void setCode(std::string value) { code = std::move(value); }
    int getLastNAnswerToConsider() const { return lastNAnswerToConsider; }
    void setLastNAnswerToConsider(int value) { lastNAnswerToConsider = value; }
    int getMinAccuracy() const { return minAccuracy; }
    void setMinAccuracy(int value) { minAccuracy = value; }
    int getMinCorrectAnswers() const { return minCorrectAnswers; }
    void setMinCorrectAnswers(int value) { minCorrectAnswers = value; }
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getPercentageCorrectAnswerPerPlay() const { return percentageCorrectAnswerPerPlay; }
    void setPercentageCorrectAnswerPerPlay(int value) { percentageCorrectAnswerPerPlay = value; }
    int getSequence() const { return sequence; }
    void setSequence(int value) { sequence = value; }

    /// Null while the topic has no row.
    TopicModel* getTopic() const;
    /// The grades named by `gradeIds`. No column feeds that set, so a skill read from the store has none.
    const ModelList<GradeModel>& getGrades() const;

private:
    std::string code;
    int lastNAnswerToConsider = 0;
    int minAccuracy = 0;
    int minCorrectAnswers = 0;
    std::string name;
    int percentageCorrectAnswerPerPlay = 0;
    int sequence = 0;
    int topicId = 0;
    std::set<std::string> gradeIds;
    Relation<TopicModel> topic;
    mutable std::optional<ModelList<GradeModel>> grades;
};
