#include "screens/intro/EmailAddress.h"

#include <regex>

namespace {

/// No mail server takes a longer one, and the matcher recurses for every byte.
constexpr std::size_t LongestAddress = 254;

} // namespace

bool isValidEmailAddress(const std::string& text) {
    static const std::regex pattern(
        "^[_A-Za-z0-9-+]+(\\.[_A-Za-z0-9-+]+)*@[A-Za-z0-9-+]+(\\.[A-Za-z0-9-+]+)*(\\.[A-Za-z]{2,4})$");
    return text.size() <= LongestAddress && std::regex_match(text, pattern);
}

std::string maskEmailAddress(const std::string& address) {
    return address.substr(0, 1) + "***@***";
}
