/*
 * Shortens player names for display and looks up the default grade.
 */
#include "screens/players/Players.h"

#include "data/FacadeFactory.h"
#include "engine/core/Utf8.h"
#include "shell/platform/CLSLOG.h"

std::string cutName(const std::string& name, NameRoom room) {
    if (name.size() <= room.bytes)
        return name;
    // Cutting decoded characters instead of bytes never splits a multi-byte one. Twelve ASCII
    // letters in NarrowNameRoom become eight and the dots.
    return engine::utf8::encode(engine::utf8::decode(name).substr(0, room.characters)) + "...";
}

int defaultGradeId() {
    const auto grade = FacadeFactory::getSharedGradeFacadeInstance()->findByGradeCode(GradeModel::KindergartenCode);
    if (!grade)
        CLSLOG("The database has no grade \"%s\"", GradeModel::KindergartenCode);
    return grade ? grade->getEntityId() : 0;
}
