/*
 * Ties the domain interface to the `Domains` table; lookups and row reading come from
 * `SQLBaseFacade`.
 */
#pragma once

#include "data/facades/DomainFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLDomainFacade : public SQLBaseFacade<DomainFacade> {
public:
    std::string getSQLObjectSubclass() const override { return "Domains"; }
    std::string className() const override { return "SQLDomainFacade"; }
    void bootstrapTable() override;
};
