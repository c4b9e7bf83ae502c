/*
 * Keeps the address under the same key in the local and the global store. storeEmail writes one
 * text to both, so they agree until another app changes the global one; refreshLocalStore then
 * brings that change over.
 */
#include "services/configuration/UserService.h"

#include "services/configuration/LocalStorage.h"
#include "services/configuration/global/UserGlobalServiceHandler.h"
#include "shell/SharedConstants.h"

using SharedConstants::Configuration::EmailRemoved;
using SharedConstants::Configuration::UserEmail;
using vantorel::localStorage::LocalStorage;

namespace vantorel::configuration {

void UserService::refreshLocalStore() {
    const std::string email = getStoredEmailFromGlobalStore();
    // An empty text means that nothing was shared and must not wipe the local address.
    if (!email.empty())
        LocalStorage::setItemInLocalStore(UserEmail, email);
}

void UserService::storeEmail(const std::string& email) {
    const std::string stored = email.empty() ? EmailRemoved : email;
    LocalStorage::setItemInLocalStore(UserEmail, stored);
    UserGlobalServiceHandler::storeEmail(stored);
}

std::string UserService::getStoredEmailFromLocalStore() {
    return LocalStorage::getItemFromLocalStore(UserEmail);
}

std::string UserService::getStoredEmailFromGlobalStore() {
    return UserGlobalServiceHandler::getStoredEmail();
}

} // namespace vantorel::configuration
