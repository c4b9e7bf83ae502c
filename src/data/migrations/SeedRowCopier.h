#pragma once

#include "data/sql/Database.h"

/// Inserts the rows of a query on the seed into the player database. Each function expects its table's columns.
class SeedRowCopier {
public:
    /// What the log says about each row.
    enum class Logging { Silent, Table, TableAndKey };

    explicit SeedRowCopier(Database& target) : live(target) {}

    void copyTopics(Statement query);
    void copySkills(Statement query, Logging logging);
    void copyTopicResultSubTypes(Statement query);
    /// The common columns, then those for fractions and pictures.
    void copySkillTypes(Statement query, Logging logging);
    /// The common columns, then correctMultiplier and correctDivisor, of which only one is kept.
    void copyMultiplierOrDivisorSkillTypes(Statement query);
    /// The links get new ids.
    void copyGradeSkills(Statement query, Logging logging);
    void copyParallelSkillTypes(Statement query);

private:
    template <class Row>
    void insert(const std::string& sql, const Row& row);

    Database& live;
};
