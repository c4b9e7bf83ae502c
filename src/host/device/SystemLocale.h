#pragma once

#include <string>
#include <string_view>

namespace host {

/// The user's language and country.
struct SystemLocale {
    /// From a name such as "en_GB.UTF-8". One that names no language, as "C" does, is English of no country.
    static SystemLocale parse(std::string_view name);
    static SystemLocale fromEnvironment();

    /// "en-GB" with a hyphen as the separator; just "en" when there is no country.
    std::string join(char separator) const { return region.empty() ? language : language + separator + region; }

    std::string language = "en";
    std::string region{};
};

} // namespace host
