#pragma once

#include "data/facades/BaseFacade.h"
#include "data/models/UserModel.h"

/// The one parent user.
class UserFacade : public BaseFacade<UserModel> {
public:
    /// The parent; an anonymous one is made when there is none.
    virtual engine::RefPtr<UserModel> createParentIfNoneExists() = 0;
    virtual ModelList<UserModel> findAll() = 0;
    /// -1 when there is no parent.
    virtual int getParentEntityId() = 0;
    /// Clears the address and both flags.
    virtual void unSubscribeUser() = 0;
    /// Stores the address as not verified.
    virtual void updateUser(const std::string& email, bool withOffers) = 0;
};
