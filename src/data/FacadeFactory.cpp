/*
 * Binds each facade interface to the SQL class that implements it, so callers depend on the
 * interfaces alone. The getters share one template, and no facade is built before it is first
 * asked for.
 */
#include "data/FacadeFactory.h"

#include "data/sql/SQLDomainFacade.h"
#include "data/sql/SQLGradeFacade.h"
#include "data/sql/SQLLevelFacade.h"
#include "data/sql/SQLSkillFacade.h"
#include "data/sql/SQLStudentFacade.h"
#include "data/sql/SQLStudentLevelAttemptFacade.h"
#include "data/sql/SQLStudentLevelFacade.h"
#include "data/sql/SQLTopicFacade.h"
#include "data/sql/SQLUserFacade.h"

namespace {

// Each type the template is used with gets its own static object, built on the first call; later
// calls return the same pointer. The object belongs to this function, so callers must not delete
// it. Constructing a facade must not need the database, as a getter may run before it is open.
template <class Facade>
Facade* sharedFacade() {
    static Facade facade;
    return &facade;
}

} // namespace

DomainFacade* FacadeFactory::getSharedDomainFacadeInstance() {
    return sharedFacade<SQLDomainFacade>();
}

GradeFacade* FacadeFactory::getSharedGradeFacadeInstance() {
    return sharedFacade<SQLGradeFacade>();
}

LevelFacade* FacadeFactory::getSharedLevelFacadeInstance() {
    return sharedFacade<SQLLevelFacade>();
}

SkillFacade* FacadeFactory::getSharedSkillFacadeInstance() {
    return sharedFacade<SQLSkillFacade>();
}

StudentFacade* FacadeFactory::getSharedStudentFacadeInstance() {
    return sharedFacade<SQLStudentFacade>();
}

StudentLevelAttemptFacade* FacadeFactory::getSharedStudentLevelAttemptFacadeInstance() {
    return sharedFacade<SQLStudentLevelAttemptFacade>();
}

StudentLevelFacade* FacadeFactory::getSharedStudentLevelFacadeInstance() {
    return sharedFacade<SQLStudentLevelFacade>();
}

TopicFacade* FacadeFactory::getSharedTopicFacadeInstance() {
    return sharedFacade<SQLTopicFacade>();
}

UserFacade* FacadeFactory::getSharedUserFacadeInstance() {
    return sharedFacade<SQLUserFacade>();
}
