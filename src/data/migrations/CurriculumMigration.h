#pragma once

#include "data/migrations/SeedRowCopier.h"
#include "data/sql/Database.h"

#include <functional>
#include <string>
#include <vector>

/// Brings curriculum content that an older player database lacks over from a temporary copy of the seed.
class CurriculumMigration {
public:
    /// Runs the steps as one transaction, and deletes the copy whatever happens.
    static void run(const std::string& copyName, const char* firstMessage,
                    const std::function<void(CurriculumMigration&)>& steps);

    void addFractionsAndDecimals();
    void addGeometry();
    void addKindergartenAndTablesTill12();

private:
    using TopicCodes = std::vector<std::string>;
    using Logging = SeedRowCopier::Logging;

    explicit CurriculumMigration(const std::string& copyPath);

    void insertDomain(int id, const std::string& code, const std::string& name);
    void copySkills(const TopicCodes& topics, Logging logging);
    void copyTopicResultSubTypes(const TopicCodes& topics);
    void copySkillTypes(const TopicCodes& topics, Logging logging);
    void copyGradeSkills(const TopicCodes& topics);
    void enrolStudents(const std::string& domainCode, const TopicCodes& topics);
    void addSkillIdColumn();
    void addFractionColumns();
    void addTablesSkillTypes();

    Database live;
    Database seed;
    SeedRowCopier copier{live};
};
