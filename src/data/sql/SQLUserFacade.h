/*
 * Ties the user facade to the Users table and adds the private steps for finding or creating the
 * parent.
 */
#pragma once

#include "data/facades/UserFacade.h"
#include "data/sql/SQLBaseFacade.h"

class SQLUserFacade : public SQLBaseFacade<UserFacade> {
public:
    std::string getSQLObjectSubclass() const override { return "Users"; }
    std::string className() const override { return "SQLUserFacade"; }
    void bootstrapTable() override;

    engine::RefPtr<UserModel> createParentIfNoneExists() override;
    ModelList<UserModel> findAll() override;
    int getParentEntityId() override;
    void unSubscribeUser() override;
    void updateUser(const std::string& email, bool withOffers) override;

private:
    /* May be null, which createParentIfNoneExists() takes as the sign to insert a row. */
    engine::RefPtr<UserModel> fetchParentNoDB();
    engine::RefPtr<UserModel> createParentNoDB();
};
