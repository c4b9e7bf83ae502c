#include "screens/players/Players.h"

#include "data/FacadeFactory.h"
#include "engine/io/Utf8.h"
#include "shell/platform/CLSLOG.h"

std::string cutName(const std::string& name, NameRoom room) {
    if (name.size() <= room.bytes)
        return name;
    return std::string(engine::firstCharacters(name, room.characters)) + "...";
}

int defaultGradeId() {
    const auto grade = FacadeFactory::getSharedGradeFacadeInstance()->findByGradeCode(GradeModel::KindergartenCode);
    if (!grade)
        CLSLOG("The database has no grade \"%s\"", GradeModel::KindergartenCode);
    return grade ? grade->getEntityId() : 0;
}
