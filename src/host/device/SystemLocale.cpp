/*
 * Derives the user's language and country from the POSIX locale variables.
 */
#include "host/device/SystemLocale.h"

#include "engine/io/TextParsing.h"

#include <cstdlib>

namespace host {

SystemLocale SystemLocale::parse(std::string_view name) {
    // "en_GB.UTF-8" is cut to "en_GB" and split into "en" and "GB"; a name without "." or "@" is
    // kept whole.
    const auto parts = engine::split(name.substr(0, name.find_first_of(".@")), '_');
    if (parts[0].empty() || parts[0] == "C" || parts[0] == "POSIX")
        return {};
    return {std::string(parts[0]), parts.size() > 1 ? std::string(parts[1]) : ""};
}

SystemLocale SystemLocale::fromEnvironment() {
    // The first that is set and not empty decides, so LC_ALL=C gives plain English even when LANG
    // names another language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name)
            return parse(name);
    }
    return {};
}

} // namespace host
