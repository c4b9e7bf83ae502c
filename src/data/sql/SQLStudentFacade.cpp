/*
 * Creates, finds, changes and deletes students together with the progress rows that hang on them.
 * A request for a login either returns the stored student or goes on to create one, which first
 * makes sure of a parent and then adds the student and its level rows in one transaction. Creation
 * and grade changes are announced after the write, while the analytics event for a deletion is
 * raised before it.
 */
#include "data/sql/SQLStudentFacade.h"

#include "data/FacadeFactory.h"
#include "services/analytics/RaiseEvent.h"
#include "shell/SharedConstants.h"

namespace {

void raiseEventAbout(const StudentModel& student, const std::string& event) {
    vantorel::analytics::EventProperties properties;
    vantorel::analytics::raiseEvent(event, student.addKeyProperties(properties));
}

} // namespace

void SQLStudentFacade::bootstrapTable() {
    // `collate nocase` lets a login match whatever the case of its ASCII letters: `ABC` finds
    // `abc`.
    getDatabase()->run("create table if not exists Students ("
                       "   entityId integer primary key autoincrement not null,"
                       "   firstname text,"
                       "   lastname text,"
                       "   login text collate nocase,"
                       "   gender text,"
                       "   primaryCoachId integer,"
                       "   gradeId integer,"
                       "   remoteId text);");
}

engine::RefPtr<StudentModel> SQLStudentFacade::findOrCreateStudentAndGrade(const std::string& login, int gradeId) {
    // An existing student keeps its grade; `gradeId` counts only for a new one.
    if (auto existing = fetchStudentByLogin(login))
        return existing;

    auto student = createParentAndStudentIfRequiredAndGrade(login, gradeId);
    // The flag has no column, so it is lost once the student is read again.
    student->setIsNew(true);
    raiseEventAbout(*student, SharedConstants::Event::StudentCreated);
    return student;
}

engine::RefPtr<StudentModel> SQLStudentFacade::fetchStudentByLogin(const std::string& login) {
    return firstOf(selectAll(getFindByPredicateQuery("login = ?"), login));
}

ModelList<StudentModel> SQLStudentFacade::fetchAllStudents() {
    return selectAll(getFindAllQuery());
}

int SQLStudentFacade::countAllStudents() {
    return getDatabase()->prepare("select count(*) from Students").valueOr(0);
}

engine::RefPtr<StudentModel> SQLStudentFacade::createParentAndStudentIfRequiredAndGrade(const std::string& login,
                                                                                        int gradeId) {
    // Runs before the transaction, so a rollback below does not take the parent away.
    const auto parent = FacadeFactory::getSharedUserFacadeInstance()->createParentIfNoneExists();
    const auto database = getDatabase();
    int id = 0;
    database->transaction([&] {
        // The login also serves as first and last name. Gender and remote id stay null.
        database->run("insert into Students (firstname, lastname, login, primaryCoachId, gradeId) values (?,?,?,?,?);",
                      login, login, login, parent->getEntityId(), gradeId);
        // Must be read before the level rows are added, because those inserts change the last
        // inserted row id.
        id = database->getLastInsertedRowId();
        FacadeFactory::getSharedStudentLevelFacadeInstance()->bootstrapForStudent(id, login);
    });
    // Posted after the commit, so listeners find the student and its levels in place.
    postWithId(SharedConstants::Notification::StudentCreated, id);
    return fetchStudentByLogin(login);
}

void SQLStudentFacade::deleteStudentWithLogin(const std::string& login) {
    const auto student = fetchStudentByLogin(login);
    if (!student)
        return;

    raiseEventAbout(*student, SharedConstants::Event::StudentDeleted);
    const int id = student->getEntityId();
    const auto database = getDatabase();
    database->transaction([&] {
        // Attempts go first: they are found through the student's `StudentLevels` rows, which the
        // next statement deletes.
        database->run("delete from StudentLevelAttempts where studentLevelId in "
                      "(select sl.entityId from StudentLevels sl where sl.studentId = ?)",
                      id);
        database->run("delete from StudentLevels where studentId = ?", id);
        deleteByEntityId(id);
    });
}

engine::RefPtr<StudentModel> SQLStudentFacade::updateGradeForStudentAndGrade(int studentId, int gradeId) {
    updateFieldsByEntityId(studentId, {{"gradeId", gradeId}});
    postWithId(SharedConstants::Notification::StudentUpdated, studentId);
    // This is a fresh model; those read earlier keep the old grade id.
    return findByEntityId(studentId);
}
