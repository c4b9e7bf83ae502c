#include "data/migrations/CurriculumMigration.h"

#include "data/DatabaseError.h"
#include "data/SQLDataStore.h"
#include "data/models/GradeModel.h"
#include "data/sql/DatabaseFiles.h"
#include "engine/io/FileUtils.h"
#include "shell/platform/CLSLOG.h"

namespace {

constexpr int FractionsDomainId = 3;
constexpr const char* FractionsDomainCode = "FD";
constexpr int GeometryDomainId = 4;
constexpr const char* GeometryCode = "GEOMETRY";
constexpr int KindergartenId = 6;

/// The skills "tables of" and "division by" 10, 11 and 12.
constexpr int FirstTablesSkill = 62;
constexpr int LastTablesSkill = 67;

const std::string SelectSkillType =
    "select st.entityId, st.discriminator, st.maxAnswer, st.minAnswer, st.maxWrongAnswer, st.minWrongAnswer, "
    "st.minAnswersPerPlay, st.maxNum1, st.minNum1, st.sequence, st.maxParallelSkillTypes, st.skillId, ";

const std::string InsertSummaries =
    "insert into StudentSkillSummaries (studentId, skillTypeId, accuracy, speed, correctAnswers, wrongAnswers, status, "
    "isEnabled) select stu.entityId, st.entityId, 0, 0, 0, 0, 'NOT_STARTED', 0 from Students stu, SkillTypes st ";

/// Enables the summaries of skills that belong to their student's grade, and meet the condition.
std::string enableSummaries(const std::string& joins, const std::string& condition) {
    return "update StudentSkillSummaries set isEnabled = 1 where entityId in (select sss.entityId "
           "from StudentSkillSummaries sss join SkillTypes st on sss.skillTypeId = st.entityId "
           "join Grade_Skills gs on st.skillId = gs.skillId " +
           joins +
           "join Curriculums c on gs.curriculumId = c.entityId "
           "join Students stu on gs.gradeId = stu.gradeId and sss.studentId = stu.entityId "
           "where c.code = 'CORE' AND " +
           condition + ")";
}

/// The condition that the topic `t` has one of the codes, with a parameter for each.
std::string topicIn(const std::vector<std::string>& codes) {
    std::string parameters;
    for (std::size_t i = 0; i < codes.size(); ++i)
        parameters += i == 0 ? "?" : ", ?";
    return "t.code in (" + parameters + ")";
}

/// Runs alterations that the database may have had already.
void tolerateExisting(const char* what, const std::function<void()>& alterations) {
    try {
        alterations();
    } catch (const DatabaseError& error) {
        // Anything else, such as a full disk, may have ended the transaction.
        if (!error.isRefusedStatement())
            throw;
        CLSLOG("Looks like %s already exists, ignoring the error.  There is not a better way to check this currently!",
               what);
    }
}

} // namespace

void CurriculumMigration::run(const std::string& copyName, const char* firstMessage,
                              const std::function<void(CurriculumMigration&)>& steps) {
    const std::string copyPath = engine::FileUtils::instance().getWritablePath() + copyName;
    try {
        DatabaseFiles::copySeedTo(copyPath);
        CLSLOG("%s", firstMessage);
        CurriculumMigration migration(copyPath);
        migration.live.transaction([&] { steps(migration); });
        CLSLOG("DONE All db operation@#$@#$@#$ %s", copyPath.c_str());
    } catch (...) {
        DatabaseFiles::remove(copyPath);
        throw;
    }
    DatabaseFiles::remove(copyPath);
}

CurriculumMigration::CurriculumMigration(const std::string& copyPath)
    : live(SQLDataStore::getDatabasePath()), seed(copyPath) {
    live.makeCommitsDurable();
}

void CurriculumMigration::addFractionsAndDecimals() {
    const TopicCodes topics{"FRACTIONS", "DECIMALS"};
    insertDomain(FractionsDomainId, FractionsDomainCode, "Fractions and Decimals");
    copier.copyTopics(
        seed.prepare("select * from Topics t where t.sequence > 100 AND t.sequence < 130 order by t.entityid"));
    copySkills(topics, Logging::TableAndKey);
    addSkillIdColumn();
    copyTopicResultSubTypes(topics);
    addFractionColumns();
    CLSLOG("Altering SkillTypes 5");
    copySkillTypes(topics, Logging::TableAndKey);
    copyGradeSkills(topics);
    enrolStudents(FractionsDomainCode, topics);
}

void CurriculumMigration::addGeometry() {
    const TopicCodes topics{GeometryCode};
    insertDomain(GeometryDomainId, GeometryCode, "Geometry");
    copier.copyTopics(seed.prepare("select * from Topics t where t.sequence > 120 order by t.entityid"));
    copySkills(topics, Logging::Table);
    copyTopicResultSubTypes(topics);
    copySkillTypes(topics, Logging::Table);
    copyGradeSkills(topics);
    enrolStudents(GeometryCode, topics);
}

void CurriculumMigration::addKindergartenAndTablesTill12() {
    CLSLOG("Doing the Kindergarten!");
    live.run("INSERT INTO Grades (entityId, code, name) values (?, ?, ?)", KindergartenId, GradeModel::KindergartenCode,
             GradeModel::KindergartenCode);

    CLSLOG("Doing the Tables and Division by 10, 11, 12!");
    copier.copySkills(
        seed.prepare("select s.* from Skills s where (s.entityId >= ? AND s.entityId <= ?) order by s.entityId",
                     FirstTablesSkill, LastTablesSkill),
        Logging::Silent);

    CLSLOG("Doing the Grade_Skills!");
    copier.copyGradeSkills(seed.prepare("select gs.* from Grade_Skills gs join Grades g on gs.gradeId = g.entityId "
                                        "where g.code in (?) order by gs.entityId",
                                        GradeModel::KindergartenCode),
                           Logging::Silent);
    copier.copyGradeSkills(
        seed.prepare("select gs.* from Grade_Skills gs where gs.skillId >= ? AND gs.skillId <= ? order by gs.entityId",
                     FirstTablesSkill, LastTablesSkill),
        Logging::Silent);

    addTablesSkillTypes();
}

void CurriculumMigration::addTablesSkillTypes() {
    const std::string inRange = "st.skillId >= ? AND st.skillId <= ?";
    copier.copyMultiplierOrDivisorSkillTypes(
        seed.prepare(SelectSkillType + "st.correctMultiplier, st.correctDivisor from SkillTypes st where " + inRange +
                         " order by st.entityId",
                     FirstTablesSkill, LastTablesSkill));

    CLSLOG("Inserting row for StudentSkillSummaries for Tables and Division by");
    live.run(InsertSummaries + "where " + inRange + " order by st.entityId", FirstTablesSkill, LastTablesSkill);
    live.run(enableSummaries("", inRange), FirstTablesSkill, LastTablesSkill);

    CLSLOG("Inserting row for ParallelSkillTypes for Tables and Division by");
    live.run("delete from ParallelSkillTypes ");
    copier.copyParallelSkillTypes(seed.prepare("select pst.* from ParallelSkillTypes pst order by pst.entityId"));
}

void CurriculumMigration::insertDomain(int id, const std::string& code, const std::string& name) {
    live.run("INSERT INTO Domains (entityId, code, name) values (?, ?, ?)", id, code, name);
}

void CurriculumMigration::copySkills(const TopicCodes& topics, Logging logging) {
    const std::string query = "select s.* from Skills s join Topics t on s.topicId = t.entityId where " +
                              topicIn(topics) + " order by s.entityId";
    copier.copySkills(seed.prepare(query, topics), logging);
}

void CurriculumMigration::copyTopicResultSubTypes(const TopicCodes& topics) {
    const std::string query =
        "select trst.* from TopicResultSubTypes trst join Topics t on trst.topicId = t.entityId where " +
        topicIn(topics) + " order by trst.entityId";
    copier.copyTopicResultSubTypes(seed.prepare(query, topics));
}

void CurriculumMigration::copySkillTypes(const TopicCodes& topics, Logging logging) {
    const std::string query = SelectSkillType +
                              "st.maxDenominator, st.minDenominator, st.minMultiplier, st.maxMultiplier, st.isVisual, "
                              "st.discriminatorSubType from SkillTypes st join Skills s on st.skillId = s.entityId "
                              "join Topics t on s.topicId = t.entityId where " +
                              topicIn(topics) + " order by st.entityId";
    copier.copySkillTypes(seed.prepare(query, topics), logging);
}

void CurriculumMigration::copyGradeSkills(const TopicCodes& topics) {
    const std::string query = "select gs.* from Grade_Skills gs join Skills s on gs.skillId = s.entityId "
                              "join Topics t on s.topicId = t.entityId where " +
                              topicIn(topics) + " order by gs.entityId";
    copier.copyGradeSkills(seed.prepare(query, topics), Logging::Table);
}

void CurriculumMigration::enrolStudents(const std::string& domainCode, const TopicCodes& topics) {
    CLSLOG("Inserting row for StudentDomains");
    live.run("insert into StudentDomains (isEnabled, domainId, studentId) select 1, d.entityId, stu.entityId "
             "from Students stu, Domains d where d.code = ? order by d.entityId ",
             domainCode);

    const std::string joinTopics = "join Skills s on st.skillId = s.entityId join Topics t on s.topicId = t.entityId ";
    CLSLOG("Inserting row for StudentSkillSummaries");
    live.run(InsertSummaries + joinTopics + "where " + topicIn(topics) + " order by st.entityId", topics);

    CLSLOG("Updating StudentSkillSummaries for isEnabled");
    live.run(enableSummaries(joinTopics, topicIn(topics)), topics);
}

void CurriculumMigration::addSkillIdColumn() {
    tolerateExisting("the column skillId", [this] {
        CLSLOG("Altering the TopicResultSubTypes");
        live.run("alter table TopicResultSubTypes add column skillId integer");
    });
}

void CurriculumMigration::addFractionColumns() {
    tolerateExisting("the columns in SkillTypes", [this] {
        int number = 0;
        for (const std::string column :
             {"maxDenominator integer", "minDenominator integer", "isVisual integer", "discriminatorSubType text"}) {
            CLSLOG("Altering SkillTypes %d", ++number);
            live.run("alter table SkillTypes add column " + column);
        }
    });
}
