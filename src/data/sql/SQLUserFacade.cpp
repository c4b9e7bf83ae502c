/*
 * Stores the app's user in the Users table, where the first row counts as the parent. Asking for
 * the parent reads that row and, if there is none, inserts a placeholder, announces its id and
 * reads it back. The subscription updates have no "where" clause, so they touch whatever rows the
 * table holds.
 */
#include "data/sql/SQLUserFacade.h"

#include "shell/SharedConstants.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelRandom.h"

namespace {

constexpr int NoParent = -1;

void logParentCheck() {
    CLSLOG("Checking to see if the parents exists or not");
}

} // namespace

void SQLUserFacade::bootstrapTable() {
    // entityId has to stay the first column, as getParentEntityId() selects all columns and reads
    // the first.
    getDatabase()->run("create table if not exists Users ("
                       "   entityId integer primary key autoincrement not null,"
                       "   email     text,"
                       "   firstName text,"
                       "   lastName  text,"
                       "   password  text,"
                       "   isWithOffers integer,"
                       "   isVerified integer,"
                       "   remoteId  text);");
}

engine::RefPtr<UserModel> SQLUserFacade::createParentIfNoneExists() {
    logParentCheck();
    const auto parent = fetchParentNoDB();
    return parent ? parent : createParentNoDB();
}

ModelList<UserModel> SQLUserFacade::findAll() {
    return selectAll(getFindAllQuery());
}

// Does not create a parent: an empty table gives NoParent.
int SQLUserFacade::getParentEntityId() {
    return getDatabase()->prepare(getFindAllQuery() + " LIMIT 1 ").valueOr(NoParent);
}

void SQLUserFacade::unSubscribeUser() {
    getDatabase()->run("update Users set email = null, isWithOffers = 0, isVerified = 0 ");
}

// A newly given address starts out unverified, even if it equals the old one.
void SQLUserFacade::updateUser(const std::string& email, bool withOffers) {
    getDatabase()->run("update Users set email = ?, isWithOffers = ?, isVerified = 0 ", email, withOffers ? 1 : 0);
}

engine::RefPtr<UserModel> SQLUserFacade::fetchParentNoDB() {
    logParentCheck();
    return firstOf(findAll());
}

engine::RefPtr<UserModel> SQLUserFacade::createParentNoDB() {
    const std::string name = VantorelRandom::getSharedInstance()->generateUUID();
    const auto database = getDatabase();
    database->run("insert into Users (email, firstName, lastName, isWithOffers, isVerified) values (?, ?, ?, 0, 0)",
                  UserModel::dummyEmailFor(name), name, name);
    // The id comes from the same database object that did the insert, and is read before any other
    // statement can follow.
    postWithId(SharedConstants::Notification::UserCreated, database->getLastInsertedRowId());
    return fetchParentNoDB();
}
