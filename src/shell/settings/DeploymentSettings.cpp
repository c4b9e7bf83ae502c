/*
 * Builds the settings in layers: built-in defaults, then the text members of the asset file, then
 * folder names turned into addresses. The result sits in one static object that is filled on first
 * use and that current() hands out by reference. setCurrent() overwrites that same object, so
 * references taken earlier show the new values.
 */
#include "shell/settings/DeploymentSettings.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "engine/net/Url.h"

using namespace engine;

namespace {

constexpr const char* SettingsFile = "deployment.json";
constexpr const char* LocalScheme = "file://";

bool hasScheme(const std::string& address) {
    return address.find("://") != std::string::npos;
}

DeploymentSettings load() {
    const FileUtils& fileUtils = FileUtils::instance();
    DeploymentSettings settings = DeploymentSettings::parse(fileUtils.read(SettingsFile).value_or(""));
    for (std::string* host : {&settings.pageHost, &settings.printablesHost, &settings.assetHost}) {
        // Empty means that there is no such host and has to stay empty; without the test it would
        // become the address of the asset root.
        if (!host->empty() && !hasScheme(*host))
            *host = Url::ofFile(fileUtils.getAssetRoot() + *host);
    }
    return settings;
}

DeploymentSettings& held() {
    static DeploymentSettings settings = load();
    return settings;
}

} // namespace

const DeploymentSettings& DeploymentSettings::current() {
    return held();
}

void DeploymentSettings::setCurrent(DeploymentSettings settings) {
    // If this is the first use, the asset is still read before its values are replaced.
    held() = std::move(settings);
}

DeploymentSettings DeploymentSettings::parse(const std::string& json) {
    const Json members = Json::parse(json).value_or(Json());
    // Falls back on the value already in the member, so a missing or non-text entry keeps the
    // default.
    const auto take = [&](const char* name, std::string& value) { value = members[name].stringOr(value); };

    DeploymentSettings settings;
    take("packageId", settings.packageId);
    take("pageHost", settings.pageHost);
    take("printablesHost", settings.printablesHost);
    take("assetHost", settings.assetHost);
    take("printablesAccessToken", settings.printablesAccessToken);
    take("levelTesterLogin", settings.levelTesterLogin);
    take("searchAdsTesterLogin", settings.searchAdsTesterLogin);
    take("testMode2Name", settings.testMode2Name);
    take("testMode3Name", settings.testMode3Name);
    return settings;
}

bool DeploymentSettings::arePagesLocal() const {
    // Settings that didn't pass through load() may still hold a bare folder name such as "pages",
    // which counts as local too.
    return !hasScheme(pageHost) || pageHost.starts_with(LocalScheme);
}
