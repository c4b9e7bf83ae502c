#pragma once

#include "engine/core/RefPtr.h"

#include <vector>

template <class Model>
using ModelList = std::vector<engine::RefPtr<Model>>;

/// One row of a table, as it was when it was read. Models never write themselves: all writes go through a facade.
class BaseModel : public engine::RefCounted {
public:
    /// 0 until the model is filled from a row.
    int getEntityId() const { return entityId; }
    void setEntityId(int value) { entityId = value; }

protected:
    /// A related row, read on first use and then kept. A missing row is asked for again next time.
    template <class Model>
    class Relation {
    public:
        template <class Facade>
        Model* get(Facade& facade, int id) const {
            if (!model)
                model = facade.findByEntityId(id);
            return model.get();
        }

    private:
        mutable engine::RefPtr<Model> model;
    };

private:
    int entityId = 0;
};
