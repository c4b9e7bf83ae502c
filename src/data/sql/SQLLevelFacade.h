/*
 * Ties the level interface to the `Levels` table, adding the search for the first level to what
 * `SQLBaseFacade` offers.
 */
#pragma once

#include "data/facades/LevelFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLLevelFacade : public SQLBaseFacade<LevelFacade> {
public:
    std::string getSQLObjectSubclass() const override { return "Levels"; }
    std::string className() const override { return "SQLLevelFacade"; }
    void bootstrapTable() override;

    engine::RefPtr<LevelModel> findLevel(int entityId) override;
    engine::RefPtr<LevelModel> findFirstLevel() override;
};
