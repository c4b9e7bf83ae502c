/*
 * Loads JSON text and reads typed members and arrays out of parsed values. Loading and reading are
 * separate steps: getJsonString() answers raw text, while the readers take a value that is already
 * parsed. The shared instance holds no data.
 */
#include "shell/util/VantorelJson.h"

#include "engine/io/FileUtils.h"

using namespace engine;

namespace {

constexpr int MissingNumber = -1;

} // namespace

VantorelJson* VantorelJson::getSharedInstance() {
    static VantorelJson instance;
    return &instance;
}

std::string VantorelJson::getJsonString(const std::string& name) const {
    // A missing file and an empty one give the same answer.
    return FileUtils::instance().read(name + ".json").value_or("");
}

Json VantorelJson::getJsonValue(const Json& value, const std::string& key, Json::Kind kind) {
    if (const Json* member = value.find(key))
        return *member;
    // The kind only picks the default. A member that is present is returned whatever its kind, so
    // a mismatch shows up only when the caller converts it.
    return kind == Json::Kind::Number ? Json(MissingNumber) : Json();
}

int VantorelJson::getJsonValueAsInt(const Json& value, const std::string& key) {
    return getJsonValue(value, key, Json::Kind::Number).asInt();
}

int VantorelJson::getJsonValueAsIntOrBool(const Json& value, const std::string& key) {
    // True and false become 1 and 0. A missing member is no boolean, so it takes the number path
    // and gives -1, not 0.
    return value[key].isBool() ? static_cast<int>(value[key].asBool()) : getJsonValueAsInt(value, key);
}

std::string VantorelJson::getJsonValueAsString(const Json& value, const std::string& key) {
    return value[key].asText();
}

bool VantorelJson::getJsonValueAsBool(const Json& value, const std::string& key) {
    return value.has(key) && value[key].asBool();
}

std::vector<std::string> VantorelJson::buildStringArray(const Json& value, const std::string& key) {
    std::vector<std::string> texts;
    for (const Json& element : value[key].getElements())
        texts.push_back(element.asText());
    return texts;
}

std::vector<int> VantorelJson::buildIntegerArray(const Json& value, const std::string& key) {
    std::vector<int> numbers;
    for (const Json& element : value[key].getElements())
        numbers.push_back(element.asInt());
    return numbers;
}

std::vector<float> VantorelJson::buildPositionArray(const Json& value) {
    if (!value.isArray())
        return {};
    // The result has either no entries or exactly two; further elements are ignored.
    return {value.at(0).asFloat(), value.at(1).asFloat()};
}

std::vector<float> VantorelJson::buildPositionArray(const Json& value, const std::string& key) {
    return buildPositionArray(value[key]);
}

std::vector<std::vector<float>> VantorelJson::buildPositionsArray(const Json& value) {
    std::vector<std::vector<float>> positions;
    // An element that is no array still adds an empty position, so indices match those of the
    // source.
    for (const Json& element : value.getElements())
        positions.push_back(buildPositionArray(element));
    return positions;
}
