#pragma once

#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace support {

/// The built assets, an empty writable folder and a host that only remembers: for what lies beneath the screens.
class StoresTest : public testing::Test {
protected:
    StoresTest();

    /// Runs a query on the player database; see `sql::query`.
    static std::string query(const std::string& statement);
    static void execute(const std::string& script);

    TemporaryDirectory writable;

    std::string versionName = "1.0";
    std::string packageName = "com.vantorel.figurecraft_tumbleweaver";
    bool inIndia = false;
    std::map<std::string, std::string> localStore;
    std::map<std::string, std::string> globalStore;

    std::string log;
    /// What the analytics logger, the rating popup and the printables were told, as "method argument".
    std::vector<std::string> calls;
};

} // namespace support
