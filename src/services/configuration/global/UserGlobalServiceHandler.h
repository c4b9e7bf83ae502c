/*
 * Reads and writes the shared address under one fixed key and passes the text on unchanged, so the
 * mark for a removed address must be filled in by the caller.
 */
#pragma once

#include "services/configuration/global/GlobalStorage.h"
#include "shell/SharedConstants.h"

namespace vantorel::configuration {

/// The parent's address in the global store.
class UserGlobalServiceHandler {
public:
    static std::string getStoredEmail() { return GlobalStorage::getItem(SharedConstants::Configuration::UserEmail); }
    static void storeEmail(const std::string& email) {
        GlobalStorage::setItem(SharedConstants::Configuration::UserEmail, email);
    }
};

} // namespace vantorel::configuration
