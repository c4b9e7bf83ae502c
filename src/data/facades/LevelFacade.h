#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/LevelModel.h"

/// The level catalogue, which comes with the seed database and never changes.
class LevelFacade : public BaseFacade<LevelModel> {
public:
    virtual engine::RefPtr<LevelModel> findLevel(int entityId) = 0;
    /// The level with the lowest sequence.
    virtual engine::RefPtr<LevelModel> findFirstLevel() = 0;
};
