#pragma once

#include <string>

namespace vantorel::localStorage {

/// The text store that is private to this app. A key that was never written reads as the empty text.
class LocalStorage {
public:
    static std::string getItemFromLocalStore(const std::string& key);
    /// Always true: the host does not report failures.
    static bool setItemInLocalStore(const std::string& key, const std::string& value);

    // The host's store needs no setting up and offers no removal.
    static void initializeLocalStorage() {}
    static void removeItemFromLocalStore(const std::string& /*key*/) {}
    static void clearLocalStore() {}
};

} // namespace vantorel::localStorage
