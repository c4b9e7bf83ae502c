/*
 * Gives every table facade its common lookups, updates and deletes, and turns rows into models.
 * Query texts come from `SQLTable`; their arguments are bound, and the rows pass through
 * `selectAll` to `readModels`, which makes one model for each. Lookups by object id convert the
 * text to a number and continue as lookups by entity id. Subclasses pass their own queries to
 * `selectAll` or `selectOne`.
 */
#pragma once

#include "data/sql/SQLTable.h"
#include "engine/io/TextParsing.h"

#include <tuple>

/// Implements the operations of `BaseFacade` for one table's interface. A row becomes a model through the model's
/// `setValues`, whose parameters must therefore be the table's columns, in order.
template <class Interface>
class SQLBaseFacade : public Interface, public SQLTable {
public:
    using Model = typename Interface::Model;

    engine::RefPtr<Model> findByEntityId(int id) override { return selectOne(getFindByEntityIdQuery(), id); }

    // Runs one query per id and skips ids without a row, so the result may be shorter than `ids`.
    // It keeps their order and repeats duplicates.
    ModelList<Model> findByEntityIds(const std::vector<int>& ids) override {
        ModelList<Model> models;
        for (const int id : ids) {
            if (auto model = findByEntityId(id))
                models.push_back(std::move(model));
        }
        return models;
    }

    engine::RefPtr<Model> findByObjectId(const std::string& objectId) override {
        return findByEntityId(engine::leadingNumber<int>(objectId));
    }

    ModelList<Model> findByObjectIds(const std::set<std::string>& objectIds) override {
        std::vector<int> ids;
        ids.reserve(objectIds.size());
        // The set is ordered as text, so "10" is looked up before "9", and the models come back in
        // that order.
        for (const std::string& objectId : objectIds)
            ids.push_back(engine::leadingNumber<int>(objectId));
        return findByEntityIds(ids);
    }

    std::string projectStringObjectId(const Model& model) const override { return std::to_string(model.getEntityId()); }

    std::set<std::string> projectStringObjectIds(const ModelList<Model>& models) const {
        std::set<std::string> objectIds;
        for (const auto& model : models)
            objectIds.insert(projectStringObjectId(*model));
        return objectIds;
    }

    void updateSetRemoteId(int id, const std::string& remoteId) override {
        getDatabase()->run(getUpdateRemoteIdQuery(), remoteId, id);
    }

    void deleteByEntityId(int id) override { getDatabase()->run(getDeleteByEntityIdQuery(), id); }

    void updateFieldsByEntityId(int id, const FieldValues& fields) override { updateFields(id, fields); }

protected:
    /// One model for each row of a query that selects the table's columns.
    template <class... Arguments>
    static ModelList<Model> selectAll(const std::string& query, const Arguments&... arguments) {
        // The column types are deduced from the address of `setValues`, so a model must not
        // overload that method.
        return readModels(getDatabase()->prepare(query, arguments...), &Model::setValues);
    }

    /// Null without a row; of several rows the last counts.
    template <class... Arguments>
    static engine::RefPtr<Model> selectOne(const std::string& query, const Arguments&... arguments) {
        // Reads all rows before picking one, so a query that may match many should carry a limit.
        const ModelList<Model> models = selectAll(query, arguments...);
        return models.empty() ? nullptr : models.back();
    }

    // For rows A and B this gives A, where `selectOne` gives B.
    static engine::RefPtr<Model> firstOf(const ModelList<Model>& models) {
        return models.empty() ? nullptr : models.front();
    }

private:
    template <class... Columns>
    static ModelList<Model> readModels(Statement query, void (Model::*setValues)(Columns...)) {
        ModelList<Model> models;
        // A parameter of type `const std::string&` is read as a `std::string`, so the row owns its
        // values and they can be moved on.
        for (auto& row : query.rows<std::decay_t<Columns>...>()) {
            // The reference is to the model, not to its slot in the list, so it holds when the
            // list grows.
            Model& model = *models.emplace_back(Model::create());
            std::apply([&](auto&... columns) { (model.*setValues)(std::move(columns)...); }, row);
        }
        return models;
    }
};
