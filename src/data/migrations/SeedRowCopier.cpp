#include "data/migrations/SeedRowCopier.h"

#include "shell/platform/CLSLOG.h"

using std::string;

namespace {

const string InsertSkillType = "INSERT INTO SkillTypes (entityId, discriminator, maxAnswer, minAnswer, maxWrongAnswer, "
                               "minWrongAnswer, minAnswersPerPlay, maxNum1, minNum1, sequence, maxParallelSkillTypes, "
                               "skillId, ";

template <class... MoreColumns>
auto skillTypeRows(Statement& query) {
    return query.rows<int, string, float, float, float, float, int, int, int, int, int, int, MoreColumns...>();
}

} // namespace

template <class Row>
void SeedRowCopier::insert(const string& sql, const Row& row) {
    std::apply([&](const auto&... columns) { live.run(sql, columns...); }, row);
}

void SeedRowCopier::copyTopics(Statement query) {
    for (const auto& row : query.rows<int, string, string, string, string, int, int>()) {
        CLSLOG("Inserting row for Topics");
        insert("INSERT INTO Topics (entityId, code, name, category, subCategory, sequence, domainId) "
               "values (?, ?, ?, ?, ?, ?, ?)",
               row);
    }
}

void SeedRowCopier::copySkills(Statement query, Logging logging) {
    for (const auto& row : query.rows<int, string, int, int, int, string, int, int, int>()) {
        const string& code = std::get<1>(row);
        if (logging == Logging::TableAndKey)
            CLSLOG("Inserting row for Skills, %s", code.c_str());
        else if (logging == Logging::Table)
            CLSLOG("Inserting row for Skills");
        insert("INSERT INTO Skills (entityId, code, lastNAnswerToConsider, minAccuracy, minCorrectAnswers, name, "
               "percentageCorrectAnswerPerPlay, sequence, topicId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               row);
    }
}

void SeedRowCopier::copyTopicResultSubTypes(Statement query) {
    for (const auto& [id, prefix, subTypeId, topicId, skillId] : query.rows<int, string, int, int, int>()) {
        CLSLOG("Inserting row for TopicResultSubTypes");
        if (skillId >= 1) {
            live.run("INSERT INTO TopicResultSubTypes (entityId, promptPrefix, resultSubTypeId, topicId, skillId) "
                     "VALUES (?, ?, ?, ?, ?)",
                     id, prefix, subTypeId, topicId, skillId);
        } else {
            live.run("INSERT INTO TopicResultSubTypes (entityId, promptPrefix, resultSubTypeId, topicId) "
                     "VALUES (?, ?, ?, ?)",
                     id, prefix, subTypeId, topicId);
        }
    }
}

void SeedRowCopier::copySkillTypes(Statement query, Logging logging) {
    for (const auto& row : skillTypeRows<int, int, int, int, int, string>(query)) {
        const string& discriminator = std::get<1>(row);
        if (logging == Logging::TableAndKey)
            CLSLOG("Inserting row for SkillTypes %s", discriminator.c_str());
        else if (logging == Logging::Table)
            CLSLOG("Inserting row for SkillTypes");
        insert(InsertSkillType + "maxDenominator, minDenominator, minMultiplier, maxMultiplier, isVisual, "
                                 "discriminatorSubType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               row);
    }
}

void SeedRowCopier::copyMultiplierOrDivisorSkillTypes(Statement query) {
    for (const auto& [id, discriminator, maxAnswer, minAnswer, maxWrong, minWrong, minAnswersPerPlay, maxNum1, minNum1,
                      sequence, maxParallel, skillId, multiplier, divisor] : skillTypeRows<int, int>(query)) {
        const bool multiplies = multiplier >= 1;
        live.run(InsertSkillType + (multiplies ? "correctMultiplier" : "correctDivisor") +
                     ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 id, discriminator, maxAnswer, minAnswer, maxWrong, minWrong, minAnswersPerPlay, maxNum1, minNum1,
                 sequence, maxParallel, skillId, multiplies ? multiplier : divisor);
    }
}

void SeedRowCopier::copyGradeSkills(Statement query, Logging logging) {
    for (const auto& [id, gradeId, skillId, curriculumId] : query.rows<int, int, int, int>()) {
        if (logging != Logging::Silent)
            CLSLOG("Inserting row for Grade_Skills");
        live.run("INSERT INTO Grade_Skills (gradeId, skillId, curriculumId) VALUES (?, ?, ?)", gradeId, skillId,
                 curriculumId);
    }
}

void SeedRowCopier::copyParallelSkillTypes(Statement query) {
    for (const auto& row : query.rows<int, int, int>()) {
        insert("INSERT INTO ParallelSkillTypes (entityId, myParallelSkillTypeId, otherParallelSkillTypeId) "
               "VALUES (?, ?, ?)",
               row);
    }
}
