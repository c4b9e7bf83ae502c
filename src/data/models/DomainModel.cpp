#include "data/models/DomainModel.h"

engine::RefPtr<DomainModel> DomainModel::create() {
    return engine::makeRef<DomainModel>();
}

void DomainModel::setValues(int id, std::string newCode, std::string newName) {
    setEntityId(id);
    code = std::move(newCode);
    name = std::move(newName);
}
