#pragma once

#include "data/facades/DomainFacade.h"
#include "data/facades/GradeFacade.h"
#include "data/facades/LevelFacade.h"
#include "data/facades/SkillFacade.h"
#include "data/facades/StudentFacade.h"
#include "data/facades/StudentLevelAttemptFacade.h"
#include "data/facades/StudentLevelFacade.h"
#include "data/facades/TopicFacade.h"
#include "data/facades/UserFacade.h"

/// The only way to the player data: one facade for each table, alive until the process ends.
/// The getters work at any time, the facades only after `SQLDataStore` has opened the database.
class FacadeFactory {
public:
    static DomainFacade* getSharedDomainFacadeInstance();
    static GradeFacade* getSharedGradeFacadeInstance();
    static LevelFacade* getSharedLevelFacadeInstance();
    static SkillFacade* getSharedSkillFacadeInstance();
    static StudentFacade* getSharedStudentFacadeInstance();
    static StudentLevelAttemptFacade* getSharedStudentLevelAttemptFacadeInstance();
    static StudentLevelFacade* getSharedStudentLevelFacadeInstance();
    static TopicFacade* getSharedTopicFacadeInstance();
    static UserFacade* getSharedUserFacadeInstance();
};
