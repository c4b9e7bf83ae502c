/*
 * Reads XML property lists into Json values. load() gets the text through FileUtils and parse()
 * walks the XML tree, where readValue() chooses by element name and calls itself through
 * dictionaries and arrays. Whatever does not fit throws a FormatError, which parse() turns into an
 * empty result and a message.
 */
#include "engine/io/Plist.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FormatError.h"
#include "engine/io/TextParsing.h"
#include "engine/io/Xml.h"

namespace engine::plist {

namespace {

Json readValue(pugi::xml_node node, int depth);

Json readDictionary(pugi::xml_node node, int depth) {
    Json dictionary = Json::object();
    // Keys and values alternate as siblings, so each step moves by two. A key at the end without a
    // value is refused.
    for (auto key = node.first_child(); key; key = key.next_sibling().next_sibling()) {
        if (std::string_view(key.name()) != "key" || !key.next_sibling())
            throw FormatError("a <dict> must hold pairs of a <key> and a value");
        dictionary.set(key.child_value(), readValue(key.next_sibling(), depth + 1));
    }
    return dictionary;
}

Json readArray(pugi::xml_node node, int depth) {
    Json array = Json::array();
    for (const auto element : node.children())
        array.append(readValue(element, depth + 1));
    return array;
}

template <typename Number>
Json readNumber(pugi::xml_node node) {
    const auto number = parseNumber<Number>(node.child_value());
    if (!number)
        throw FormatError(std::string("\"") + node.child_value() + "\" is no <" + node.name() + ">");
    // Number picks the Json constructor, so the value is held as newly formatted text: a real of
    // 1.0 is kept as "1".
    return *number;
}

Json readValue(pugi::xml_node node, int depth) {
    // Bounds the recursion. The outermost value is at depth 1 and plain values count as a level
    // too, so one at depth 65 is refused.
    if (depth > Json::MaxDepth)
        throw FormatError("nested too deeply");

    const std::string_view name = node.name();
    if (name == "dict")
        return readDictionary(node, depth);
    if (name == "array")
        return readArray(node, depth);
    // Dates and data stay as the text in the file; data is not decoded. An element without text
    // gives an empty string.
    if (name == "string" || name == "date" || name == "data")
        return node.child_value();
    if (name == "integer")
        return readNumber<std::int64_t>(node);
    if (name == "real")
        return readNumber<double>(node);
    if (name == "true" || name == "false")
        return name == "true";
    // A missing value ends here as well, because an empty node has an empty name.
    throw FormatError("expected a value but found <" + std::string(name) + ">");
}

} // namespace

std::optional<Json> parse(std::string_view text, std::string* error) {
    try {
        // Must live until readValue() returns, as nodes are only handles into the document. The
        // Json result holds copies.
        pugi::xml_document document;
        return readValue(parseXml(document, text, "plist").first_child(), 1);
    } catch (const FormatError& problem) {
        if (error)
            *error = problem.what();
        return std::nullopt;
    }
}

std::optional<Json> load(const std::string& path) {
    const auto text = FileUtils::instance().readAsset(path);
    // readAsset() has reported this failure already, so only parse errors are reported below.
    if (!text)
        return std::nullopt;

    std::string error;
    auto value = parse(*text, &error);
    if (!value)
        reportAssetProblem(path, error);
    return value;
}

} // namespace engine::plist
