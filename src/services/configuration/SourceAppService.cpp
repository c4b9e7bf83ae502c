/*
 * Assembles the hand-over details from five separate global entries and spreads them out again
 * when writing, under the code of the app they are meant for. The copy in memory belongs to the
 * single instance, and the static functions for the global store leave it untouched.
 */
#include "services/configuration/SourceAppService.h"

#include "services/configuration/global/SourceAppGlobalServiceHandler.h"

namespace vantorel::configuration {

using Handler = SourceAppGlobalServiceHandler;

SourceAppService* SourceAppService::getInstance() {
    static SourceAppService instance;
    return &instance;
}

SourceAppDetails SourceAppService::getSourceAppDetailsFromGlobalStore(const std::string& appCode) {
    return {.url = Handler::getSourceAppURL(appCode),
            .code = Handler::getSourceAppCode(appCode),
            .gameMode = toSourceAppGameMode(Handler::getSourceAppGameMode(appCode)),
            .music = Handler::getSourceAppMusicSetting(appCode),
            .sound = Handler::getSourceAppSoundSetting(appCode)};
}

void SourceAppService::setSourceAppDetailsToGlobalStore(const std::string& appCode, const SourceAppDetails& details) {
    // loadSourceAppData takes an empty code to mean that there are no details, so a record without
    // one would never be picked up.
    if (details.code.empty())
        return;
    Handler::setSourceAppCode(appCode, details.code);
    Handler::setSourceAppURL(appCode, details.url);
    Handler::setSourceAppGameMode(appCode, toString(details.gameMode));
    Handler::setSourceAppMusicSetting(appCode, details.music);
    Handler::setSourceAppSoundSetting(appCode, details.sound);
}

void SourceAppService::deleteSourceAppDetailsFromGlobalStore(const std::string& appCode) {
    Handler::deleteSourceAppDetails(appCode);
}

} // namespace vantorel::configuration
