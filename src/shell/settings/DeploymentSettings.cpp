#include "shell/settings/DeploymentSettings.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"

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
    for (std::string* host : {&settings.pageHost, &settings.printablesHost}) {
        if (!hasScheme(*host))
            *host = LocalScheme + fileUtils.getAssetRoot() + *host;
    }
    return settings;
}

} // namespace

const DeploymentSettings& DeploymentSettings::current() {
    static const DeploymentSettings settings = load();
    return settings;
}

DeploymentSettings DeploymentSettings::parse(const std::string& json) {
    const Json members = Json::parse(json).value_or(Json());
    const auto take = [&](const char* name, std::string& value) { value = members[name].stringOr(value); };

    DeploymentSettings settings;
    take("packageId", settings.packageId);
    take("pageHost", settings.pageHost);
    take("printablesHost", settings.printablesHost);
    take("printablesAccessToken", settings.printablesAccessToken);
    take("levelTesterLogin", settings.levelTesterLogin);
    take("searchAdsTesterLogin", settings.searchAdsTesterLogin);
    take("testMode2Name", settings.testMode2Name);
    take("testMode3Name", settings.testMode3Name);
    return settings;
}

bool DeploymentSettings::arePagesLocal() const {
    return !hasScheme(pageHost) || pageHost.starts_with(LocalScheme);
}
