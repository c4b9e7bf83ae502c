#pragma once

#include <string>

namespace vantorel::configuration {

/// The parent's address in both stores.
class UserService {
public:
    /// Takes over the global address, if there is one.
    static void refreshLocalStore();
    /// An empty address is stored as "email_removed", so that other apps learn of the removal.
    static void storeEmail(const std::string& email);
    static std::string getStoredEmailFromLocalStore();
    static std::string getStoredEmailFromGlobalStore();
};

} // namespace vantorel::configuration
