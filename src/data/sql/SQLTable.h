#pragma once

#include "data/facades/BaseFacade.h"
#include "data/sql/Database.h"

#include <memory>
#include <string>
#include <vector>

/// The half of a facade that needs only the table's name: the query shapes and the plain writes.
class SQLTable {
public:
    virtual ~SQLTable() = default;

    /// The table's name.
    virtual std::string getSQLObjectSubclass() const = 0;
    virtual std::string className() const { return "SQLBaseFacade"; }

    virtual std::string getFindByEntityIdQuery() const;
    virtual std::string getFindAllQuery() const;
    virtual std::string getFindByPredicateQuery(const std::string& predicate) const;
    virtual std::string getUpdateRemoteIdQuery() const;
    virtual std::string getDeleteByEntityIdQuery() const;
    virtual std::string getUpdateByEntityIdQuery(const std::vector<std::string>& columns) const;

protected:
    static std::shared_ptr<Database> getDatabase();
    static void addArrayArguments(Statement& statement, const std::vector<FieldValue>& values) {
        statement.bind(values);
    }

    /// Posts a notification whose payload is the boxed id of a row.
    static void postWithId(const std::string& notification, int id);

    void updateFields(int id, const FieldValues& fields) const;
};
