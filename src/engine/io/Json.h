#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A JSON value. A number is held as the text it was written with and converted when it is read.
///
/// There are two ways to read: the `as...` functions insist on the kind and throw, the `...Or` functions and the
/// subscript by name never throw, so `json["a"]["b"].intOr(3)` is safe on any input.
class Json {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct TypeError : Error {
        using Error::Error;
    };
    struct IndexError : Error {
        using Error::Error;
    };

    /// Text with arrays and objects nested deeper than this is refused.
    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Infinities and NaN, which JSON cannot express, give null.
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array elements);
    Json(Object members);

    static Json array() { return Array(); }
    static Json object() { return Object(); }

    /// Nothing if the text is not JSON; `error` then says why. Of two members with one name the later wins.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    /// Compact text, with the members of an object in order of name.
    std::string dump() const;

    Kind getKind() const { return kind; }
    bool isNull() const { return kind == Kind::Null; }
    bool isBool() const { return kind == Kind::Boolean; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }

    bool asBool() const;
    /// Truncated toward zero, and clamped to what the type can hold.
    int asInt() const;
    std::int64_t asInt64() const;
    /// Always finite: a number too large for the type is clamped.
    float asFloat() const;
    double asDouble() const;
    const std::string& asString() const;
    /// The text of anything but an array or object: a string's characters, a number's digits, "true", "false", "null".
    const std::string& asText() const;
    const Array& asArray() const;
    const Object& asObject() const;

    bool boolOr(bool fallback) const { return isBool() ? asBool() : fallback; }
    int intOr(int fallback) const { return isNumber() ? asInt() : fallback; }
    float floatOr(float fallback) const { return isNumber() ? asFloat() : fallback; }
    std::string stringOr(std::string_view fallback) const { return isString() ? text : std::string(fallback); }
    /// Empty unless this is an array.
    const Array& getElements() const { return elements; }
    /// Empty unless this is an object.
    const Object& getMembers() const { return members; }

    /// The number of elements or members.
    std::size_t size() const { return elements.size() + members.size(); }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// Null if this is no object or lacks the member.
    const Json* find(std::string_view name) const;
    /// A null value if this is no object or lacks the member.
    const Json& operator[](std::string_view name) const;
    /// Throws TypeError if this is no array, IndexError if it is too short.
    const Json& at(std::size_t index) const;

    /// Adds or replaces a member. Throws TypeError if this is no object.
    void set(std::string name, Json value);
    void erase(std::string_view name);
    /// Throws TypeError if this is no array.
    void append(Json value);

    /// Numbers are equal if their texts are.
    bool operator==(const Json& other) const;

private:
    class Builder;

    Json(Kind kind, std::string text);
    void require(Kind expected) const;

    Kind kind = Kind::Null;
    std::string text = "null";
    Array elements;
    Object members;
};

} // namespace engine
