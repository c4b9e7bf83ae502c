#pragma once

#include "data/models/BaseModel.h"

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using FieldValue = std::variant<int, std::string>;
/// Column names with their new values. The names become part of the SQL, so they must come from the program.
using FieldValues = std::vector<std::pair<std::string, FieldValue>>;

/// What every table offers. A missing row is a null result; a failure of the database is a `DatabaseError`, after
/// which nothing of the operation is stored. Main thread only.
template <class RowModel>
class BaseFacade {
public:
    using Model = RowModel;

    virtual ~BaseFacade() = default;

    virtual engine::RefPtr<Model> findByEntityId(int id) = 0;
    /// In the order of the ids, without those that have no row.
    virtual ModelList<Model> findByEntityIds(const std::vector<int>& ids) = 0;
    /// An object id is an entity id as decimal text; a text without leading digits stands for 0.
    virtual engine::RefPtr<Model> findByObjectId(const std::string& objectId) = 0;
    virtual ModelList<Model> findByObjectIds(const std::set<std::string>& objectIds) = 0;
    virtual std::string projectStringObjectId(const Model& model) const = 0;
    virtual void updateSetRemoteId(int id, const std::string& remoteId) = 0;
    virtual void deleteByEntityId(int id) = 0;
    virtual void updateFieldsByEntityId(int id, const FieldValues& fields) = 0;
    /// Creates the table when it is missing.
    virtual void bootstrapTable() = 0;
};
