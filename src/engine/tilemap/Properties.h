#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Named texts from a map file, converted when they are read. The fallback is for an absent name only.
class Properties {
public:
    bool has(std::string_view name) const { return texts.contains(name); }
    std::string getString(std::string_view name, std::string_view fallback = {}) const;
    /// The decimal integer that the text begins with, or 0.
    int getInt(std::string_view name, int fallback = 0) const;
    /// The decimal number that the text begins with, or 0.
    float getFloat(std::string_view name, float fallback = 0) const;
    /// False for exactly "0" and "false"; true for any other text, the empty one included.
    bool getBool(std::string_view name, bool fallback = false) const;

    void set(std::string name, std::string text) { texts.insert_or_assign(std::move(name), std::move(text)); }

private:
    const std::string* find(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace engine
