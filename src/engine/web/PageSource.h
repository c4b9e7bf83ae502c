#pragma once

#include "engine/net/Url.h"

#include <map>
#include <string>

namespace engine {

/// A page as it was fetched.
struct PageSource {
    Url url;
    std::string html;
    /// The style sheets and pictures by their addresses; empty for one that could not be had.
    std::map<std::string, std::string> resources{};

    /// A page from the web has no access to this machine's files.
    bool mayLoad(const Url& other) const { return other.isWeb() || (other.isFile() && url.isFile()); }
};

} // namespace engine
