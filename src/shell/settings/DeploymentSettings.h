#pragma once

#include "shell/edition/PackageIds.h"

#include <string>

/// What may differ between one installation of the game and another. The asset "deployment.json" overrides these
/// defaults, member by member.
struct DeploymentSettings {
    /// Read on the first call, when the assets must be on the search path.
    static const DeploymentSettings& current();
    /// Takes the place of what was read, as it stands.
    static void setCurrent(DeploymentSettings settings);

    /// The defaults with the text members of a JSON object laid over them; the defaults alone for anything else.
    static DeploymentSettings parse(const std::string& json);

    /// Whether the pages are the ones that come with the game, and so need no network.
    bool arePagesLocal() const;

    std::string packageId = PackageId::PivotPuzzlePaid;

    // Hosts are an address without the closing slash. current() turns one without a scheme, which names a folder of the
    // assets, into that folder's "file://" address.
    std::string pageHost = "pages"; ///< Serves the privacy policy and the terms.
    std::string printablesHost = "pages/printables";
    std::string assetHost{}; ///< Serves the languages' archives; empty for none.
    std::string printablesAccessToken = "7F3E0D19-46CA-4B2F-9E71-A0C3D5F8B624";

    std::string levelTesterLogin = "pinwheel"; ///< Finds every level open; as a first name, starts test mode 1.
    std::string searchAdsTesterLogin = "pinwheel_brookmist";
    std::string testMode2Name = "glider";
    std::string testMode3Name = "everyswitch";
};
