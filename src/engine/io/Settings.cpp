#include "engine/io/Settings.h"

#include "engine/io/FileUtils.h"

namespace engine {

Settings& Settings::instance() {
    static Settings settings;
    static std::string directory;

    if (const auto& current = FileUtils::instance().getWritablePath(); current != directory) {
        directory = current;
        settings = directory.empty() ? Settings() : Settings(directory + FileName);
    }
    return settings;
}

} // namespace engine
