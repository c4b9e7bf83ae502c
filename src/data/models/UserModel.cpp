/*
 * Fills a parent's account from a table row and tells a given address from the placeholder built
 * out of the first name.
 */
#include "data/models/UserModel.h"

#include "shell/platform/CLSLOG.h"

namespace {

// The top-level domain "invalid" is reserved, so no mailbox can have this address.
constexpr auto PlaceholderDomain = "placeholder.invalid";
constexpr auto MaskedEmail = "***";

} // namespace

engine::RefPtr<UserModel> UserModel::create() {
    return engine::makeRef<UserModel>();
}

void UserModel::setValues(int id, std::string newEmail, std::string newFirstname, std::string newLastname,
                          std::string newPassword, int newIsWithOffers, int newIsVerified, std::string newRemoteId) {
    setEntityId(id);
    email = std::move(newEmail);
    firstname = std::move(newFirstname);
    lastname = std::move(newLastname);
    password = std::move(newPassword);
    isWithOffers = newIsWithOffers;
    isVerified = newIsVerified;
    remoteId = std::move(newRemoteId);
}

bool UserModel::hasValidEmail() const {
    const std::string placeholder = getDummyEmail();
    const bool valid = email != placeholder;
    // Only a non-empty address that differs from the placeholder is masked. An empty one prints as
    // nothing, so the log still tells the cases apart.
    const char* shown = valid && hasEmail() ? MaskedEmail : email.c_str();
    CLSLOG("Email: %s, DummyEmail: %s", shown, placeholder.c_str());
    return valid;
}

std::string UserModel::dummyEmailFor(const std::string& name) {
    return name + "@" + PlaceholderDomain;
}
