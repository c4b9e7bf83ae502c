/*
 * Ties the topic facade to the Topics table, whose name feeds the inherited queries.
 */
#pragma once

#include "data/facades/TopicFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLTopicFacade : public SQLBaseFacade<TopicFacade> {
public:
    std::string getSQLObjectSubclass() const override { return "Topics"; }
    std::string className() const override { return "SQLTopicFacade"; }
    void bootstrapTable() override;
};
