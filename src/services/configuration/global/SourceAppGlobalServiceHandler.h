#pragma once

#include <string>

namespace vantorel::configuration {

/// The hand-over details in the global store, by the code of the app that they are meant for. Apps cannot open each
/// other on this platform, so nothing is stored and nothing is found.
class SourceAppGlobalServiceHandler {
public:
    static void setSourceAppCode(const std::string& /*appCode*/, const std::string& /*code*/) {}
    static void setSourceAppURL(const std::string& /*appCode*/, const std::string& /*url*/) {}
    static void setSourceAppGameMode(const std::string& /*appCode*/, const std::string& /*mode*/) {}
    static void setSourceAppMusicSetting(const std::string& /*appCode*/, bool /*on*/) {}
    static void setSourceAppSoundSetting(const std::string& /*appCode*/, bool /*on*/) {}

    static std::string getSourceAppCode(const std::string& /*appCode*/) { return {}; }
    static std::string getSourceAppURL(const std::string& /*appCode*/) { return {}; }
    static std::string getSourceAppGameMode(const std::string& /*appCode*/) { return {}; }
    static bool getSourceAppMusicSetting(const std::string& /*appCode*/) { return false; }
    static bool getSourceAppSoundSetting(const std::string& /*appCode*/) { return false; }

    static void deleteSourceAppDetails(const std::string& /*appCode*/) {}
};

} // namespace vantorel::configuration
