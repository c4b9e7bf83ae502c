#pragma once

#include <string>

/// Whether the text has the form of an e-mail address whose last part has two to four letters.
bool isValidEmailAddress(const std::string& text);

/// For the log: "a***@***" in place of "ann@example.com".
std::string maskEmailAddress(const std::string& address);
