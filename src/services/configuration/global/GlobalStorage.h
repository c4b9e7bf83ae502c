#pragma once

#include <string>

namespace vantorel::configuration {

/// The text store that all the maker's apps share, and may write at any time.
class GlobalStorage {
public:
    static std::string getItem(const std::string& key);
    static void setItem(const std::string& key, const std::string& value);
};

} // namespace vantorel::configuration
