/*
 * Builds the SQL text shared by the table facades and runs their field updates. Each query takes
 * the table's name from getSQLObjectSubclass(), so a subclass gets the whole set by naming its
 * table. Names of tables and columns are pasted into the text, while ids and field values are
 * bound to its placeholders.
 */
#include "data/sql/SQLTable.h"

#include "data/SQLDataStore.h"
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"

std::string SQLTable::getFindByEntityIdQuery() const {
    return "select * from " + getSQLObjectSubclass() + " where entityId = ?";
}

std::string SQLTable::getFindAllQuery() const {
    return "select * from " + getSQLObjectSubclass() + " ";
}

std::string SQLTable::getFindByPredicateQuery(const std::string& predicate) const {
    return getFindAllQuery() + " where " + predicate;
}

std::string SQLTable::getUpdateRemoteIdQuery() const {
    return "update " + getSQLObjectSubclass() + " set remoteId = ? where entityId = ?";
}

std::string SQLTable::getDeleteByEntityIdQuery() const {
    return "delete from " + getSQLObjectSubclass() + " where entityId = ?";
}

// The columns email and isVerified give "email = ? , isVerified = ?" between "set" and "where".
// The id's placeholder comes last, so it must be bound after the values.
std::string SQLTable::getUpdateByEntityIdQuery(const std::vector<std::string>& columns) const {
    std::string assignments;
    for (const std::string& column : columns)
        assignments += (assignments.empty() ? " " : ", ") + column + " = ? ";
    return "update " + getSQLObjectSubclass() + " set " + assignments + " where entityId = ?";
}

std::shared_ptr<Database> SQLTable::getDatabase() {
    return SQLDataStore::getDatabase();
}

void SQLTable::postWithId(const std::string& notification, int id) {
    engine::notifications().post(notification, engine::box(id));
}

void SQLTable::updateFields(int id, const FieldValues& fields) const {
    // Without columns the "set" clause would be empty, which is not valid SQL.
    if (fields.empty())
        return;

    std::vector<std::string> columns;
    std::vector<FieldValue> values;
    for (const auto& [column, value] : fields) {
        columns.push_back(column);
        values.push_back(value);
    }
    // Held until the end because the statement keeps only a reference to its database.
    const auto database = getDatabase();
    Statement update = database->prepare(getUpdateByEntityIdQuery(columns));
    addArrayArguments(update, values);
    update.bind(id);
    update.run();
}
