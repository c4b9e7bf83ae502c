#pragma once

#include "engine/io/Json.h"

#include <string>
#include <vector>

/// Reads JSON assets, and members with fixed defaults. A missing member never throws; one of the wrong kind throws
/// Json::TypeError.
class VantorelJson {
public:
    using Json = engine::Json;

    static VantorelJson* getSharedInstance();

    /// The contents of "<name>.json", or the empty text when there is no such file.
    std::string getJsonString(const std::string& name) const;

    /// A missing member is -1 when a number is expected, else null.
    static Json getJsonValue(const Json& value, const std::string& key, Json::Kind kind = Json::Kind::String);
    /// -1 when missing.
    static int getJsonValueAsInt(const Json& value, const std::string& key);
    static int getJsonValueAsIntOrBool(const Json& value, const std::string& key);
    /// The text of a string, a number, a boolean or null; "null" when missing.
    static std::string getJsonValueAsString(const Json& value, const std::string& key);
    static bool getJsonValueAsBool(const Json& value, const std::string& key);

    // Each is empty when what it reads is no array.
    static std::vector<std::string> buildStringArray(const Json& value, const std::string& key);
    static std::vector<int> buildIntegerArray(const Json& value, const std::string& key);
    /// The first two elements, x and y. Throws Json::IndexError when there are fewer.
    static std::vector<float> buildPositionArray(const Json& value);
    static std::vector<float> buildPositionArray(const Json& value, const std::string& key);
    static std::vector<std::vector<float>> buildPositionsArray(const Json& value);
};
