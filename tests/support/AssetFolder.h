#pragma once

#include "support/TemporaryDirectory.h"

#include <string>
#include <vector>

namespace support {

/// An empty folder that serves as the asset root, and collects the asset problems that are reported meanwhile.
class AssetFolder : public TemporaryDirectory {
public:
    AssetFolder();
    ~AssetFolder();

    /// The lines reported since the last call.
    std::vector<std::string> takeProblems();

private:
    std::vector<std::string> problems;
};

} // namespace support
