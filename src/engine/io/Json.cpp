/*
 * Turns JSON text into trees of Json values and back. RapidJSON's events go to a Builder, which
 * keeps the unfinished containers on a stack and hands each finished value to the one around it.
 * Numbers stay text all the way and are converted only when asked for, so dumping a parsed number
 * loses no digits. If the reader refuses a number as too big, a second pass parses a shortened
 * copy of the text and puts the written digits back.
 */
#include "engine/io/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string nameOf(Json::Kind kind) {
    // In the order of Json::Kind, whose value is the index. A new kind needs its name at the same
    // place.
    constexpr std::array Names{"null", "a boolean", "a number", "a string", "an array", "an object"};
    return Names.at(static_cast<std::size_t>(kind));
}

/// Whether a number that no double can hold is too near zero, rather than too far from it.
bool isTiny(std::string_view digits) {
    // With an exponent its sign decides: "1e-400" is tiny, "1e400" and "1e+400" are not. Without
    // one, only a number that starts with a zero before the point can be too small. The character
    // after the "e" exists because the text is a valid JSON number.
    const auto exponent = digits.find_first_of("eE");
    if (exponent != std::string_view::npos)
        return digits[exponent + 1] == '-';
    return digits.starts_with("0.") || digits.starts_with("-0.");
}

/// The reader refuses a number that no double can hold, even when asked only for its text. This gives it a text that
/// is just as valid but has no run of more than two digits in any number, and lists the numbers as they were written.
std::string withShortNumbers(std::string_view text, std::vector<std::string_view>& numbers) {
    // Keeps the first two digits of each run, so "1e400" becomes "1e40" and "12345.678" becomes
    // "12.67". With an exponent of at most 99 every number then fits a double. The listed views
    // point into the caller's text, which must outlive them.
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    std::string shortened;
    while (!text.empty()) {
        std::size_t length = 1;
        if (text[0] == '-' || isDigit(text[0])) {
            // Takes any run of number characters, valid or not. Something like "1-2" keeps its
            // shape and is refused by the second parse.
            const auto number = numbers.emplace_back(text.substr(0, text.find_first_not_of("0123456789+-.eE")));
            length = number.size();
            int digitsInRow = 0;
            for (const char character : number) {
                digitsInRow = isDigit(character) ? digitsInRow + 1 : 0;
                if (digitsInRow <= 2)
                    shortened += character;
            }
        } else {
            // Strings are copied whole, since digits inside them are not numbers. A backslash
            // skips the next character too, so an escaped quote does not end the string. The
            // reader stopped at the big number and has not checked what follows, so a string may
            // lack its end; the minimum keeps the length within the text.
            if (text[0] == '"') {
                while (length < text.size() && text[length] != '"')
                    length += text[length] == '\\' ? 2 : 1;
                length = std::min(length + 1, text.size());
            }
            shortened += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return shortened;
}

void write(const Json& value, Writer& writer) {
    switch (value.getKind()) {
    case Json::Kind::Null:
        writer.Null();
        break;
    case Json::Kind::Boolean:
        writer.Bool(value.asBool());
        break;
    case Json::Kind::Number:
        // Written raw, without quotes or conversion: a number parsed as 1.50 is dumped as 1.50.
        writer.RawValue(value.asText().data(), value.asText().size(), rapidjson::kNumberType);
        break;
    case Json::Kind::String:
        writer.String(value.asText().data(), static_cast<rapidjson::SizeType>(value.asText().size()));
        break;
    case Json::Kind::Array:
        writer.StartArray();
        for (const auto& element : value.getElements())
            write(element, writer);
        writer.EndArray();
        break;
    case Json::Kind::Object:
        writer.StartObject();
        for (const auto& [name, member] : value.getMembers()) {
            writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
            write(member, writer);
        }
        writer.EndObject();
        break;
    }
}

} // namespace

/// Assembles a value from the reader's events, whose names RapidJSON dictates.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    /// Takes the numbers' texts from this list, in order, instead of from the reader.
    std::vector<std::string_view> writtenNumbers;

    rapidjson::ParseResult read(std::string_view json) {
        rapidjson::MemoryStream stream(json.data(), json.size());
        // The flag makes the reader pass numbers to RawNumber as text instead of converting them.
        auto outcome = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, *this);
        // The reader takes a zero byte for the end of the text.
        if (outcome && stream.Tell() != json.size())
            outcome.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
        return outcome;
    }

    bool Null() { return add({}); }
    bool Bool(bool value) { return add(value); }
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
        // Both the list and the events follow the order of the text, so the nth number event
        // belongs to the nth entry. In the first pass the list is empty and the reader's own
        // digits are used.
        if (nextNumber < writtenNumbers.size())
            return add({Kind::Number, std::string(writtenNumbers[nextNumber++])});
        return add({Kind::Number, std::string(digits, length)});
    }
    bool String(const char* characters, rapidjson::SizeType length, bool) {
        return add(std::string(characters, length));
    }
    bool Key(const char* name, rapidjson::SizeType length, bool) {
        // The name waits here until its value is complete. If that value is a container, others
        // are stacked above this one meanwhile, each with a name of its own.
        unfinished.back().nextName.assign(name, length);
        return true;
    }
    bool StartObject() { return begin(Json::object()); }
    bool EndObject(rapidjson::SizeType) { return end(); }
    bool StartArray() { return begin(Json::array()); }
    bool EndArray(rapidjson::SizeType) { return end(); }

    Json takeResult() { return std::move(result); }

private:
    struct Container {
        Json value;
        std::string nextName;
    };

    // Returning false makes the reader stop with a termination error, which parse() reports as too
    // deep. The 64th nested container is accepted and the 65th is not.
    bool begin(Json container) {
        unfinished.push_back({std::move(container), {}});
        return unfinished.size() <= MaxDepth;
    }

    // The container must leave the stack before it is added, because add() takes the top of the
    // stack for the parent.
    bool end() {
        Json finished = std::move(unfinished.back().value);
        unfinished.pop_back();
        return add(std::move(finished));
    }

    // With nothing unfinished the value is the root. For {"a":[1]} the 1 is appended to the array,
    // the array is set as "a" in the object, and the object becomes the result.
    bool add(Json value) {
        if (unfinished.empty())
            result = std::move(value);
        else if (auto& parent = unfinished.back(); parent.value.isArray())
            parent.value.append(std::move(value));
        else
            parent.value.set(std::move(parent.nextName), std::move(value));
        return true;
    }

    std::vector<Container> unfinished;
    std::size_t nextNumber = 0;
    Json result;
};

Json::Json(Kind kind, std::string text) : kind(kind), text(std::move(text)) {}
Json::Json(bool value) : Json(Kind::Boolean, value ? "true" : "false") {}
Json::Json(int value) : Json(Kind::Number, std::to_string(value)) {}
Json::Json(std::int64_t value) : Json(Kind::Number, std::to_string(value)) {}
// Without this constructor a string literal would turn into a boolean, since a pointer converts to
// bool ahead of any conversion to std::string.
Json::Json(const char* value) : Json(Kind::String, value) {}
Json::Json(std::string value) : Json(Kind::String, std::move(value)) {}
Json::Json(Array elements) : kind(Kind::Array), text(), elements(std::move(elements)) {}
Json::Json(Object members) : kind(Kind::Object), text(), members(std::move(members)) {}

Json::Json(double value) {
    if (!std::isfinite(value))
        return;
    // to_chars gives the shortest text that reads back as the same double, at most 24 characters.
    // 1.0 becomes "1" and so equals Json(1).
    std::array<char, 32> digits{};
    kind = Kind::Number;
    text.assign(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    Builder builder;
    const auto result = builder.read(text);
    if (result)
        return builder.takeResult();
    // The list is filled while the argument is made, before the second read starts, and the
    // shortened text lives until that read returns.
    if (result.Code() == rapidjson::kParseErrorNumberTooBig) {
        Builder again;
        if (again.read(withShortNumbers(text, again.writtenNumbers)))
            return again.takeResult();
    }

    // If the second pass fails as well, the first one's error is reported, because offsets in the
    // shortened text would not match the caller's.
    if (error) {
        const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
        *error = "invalid JSON at byte " + std::to_string(result.Offset()) + ": " +
                 (tooDeep ? "Nested too deeply." : rapidjson::GetParseError_En(result.Code()));
    }
    return std::nullopt;
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(*this, writer);
    return {buffer.GetString(), buffer.GetSize()};
}

bool Json::asBool() const {
    require(Kind::Boolean);
    return text == "true";
}

// Clamps in two steps, first to 64 bits and then to int: 3000000000 gives 2147483647.
int Json::asInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t Json::asInt64() const {
    require(Kind::Number);
    std::int64_t exact = 0;
    const char* end = text.data() + text.size();
    // Whole numbers are read directly, as a double would round 9007199254740993. "2.9" and "1e3"
    // stop short of the end and go through the double below, giving 2 and 1000.
    if (const auto result = std::from_chars(text.data(), end, exact); result.ec == std::errc() && result.ptr == end)
        return exact;

    using Limits = std::numeric_limits<std::int64_t>;
    const double value = asDouble();
    // The largest 64-bit integer rounds up to 2^63 as a double, so the comparison must include
    // equality. Casting a double beyond the range would be undefined.
    if (std::abs(value) >= static_cast<double>(Limits::max()))
        return value < 0 ? Limits::min() : Limits::max();
    return static_cast<std::int64_t>(value);
}

float Json::asFloat() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(asDouble(), -Largest, Largest));
}

double Json::asDouble() const {
    require(Kind::Number);
    double value = 0;
    // from_chars leaves the value alone when the number is out of range, so a tiny one such as
    // "1e-400" reads as 0, while "-1e400" becomes the lowest double.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() || isTiny(text))
        return value;
    return text.starts_with('-') ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
}

const std::string& Json::asString() const {
    require(Kind::String);
    return text;
}

const std::string& Json::asText() const {
    if (isArray() || isObject())
        throw TypeError("expected a single value but found " + nameOf(kind));
    return text;
}

const Json::Array& Json::asArray() const {
    require(Kind::Array);
    return elements;
}

const Json::Object& Json::asObject() const {
    require(Kind::Object);
    return members;
}

const Json* Json::find(std::string_view name) const {
    // Needs no check of the kind, since only an object has members.
    const auto found = members.find(name);
    return found == members.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null, so that the returned reference outlives the call. Looking up a name in it
    // gives the same null again, which is what lets subscripts be chained.
    static const Json absent;
    const Json* member = find(name);
    return member ? *member : absent;
}

const Json& Json::at(std::size_t index) const {
    // asArray() comes first, so a value of the wrong kind throws TypeError before the index
    // matters.
    if (index >= asArray().size())
        throw IndexError("no element " + std::to_string(index) + " in an array of " + std::to_string(size()));
    return elements[index];
}

void Json::set(std::string name, Json value) {
    require(Kind::Object);
    members.insert_or_assign(std::move(name), std::move(value));
}

void Json::erase(std::string_view name) {
    // An absent name, or a value that is no object, is left as it is.
    if (const auto found = members.find(name); found != members.end())
        members.erase(found);
}

void Json::append(Json value) {
    require(Kind::Array);
    elements.push_back(std::move(value));
}

// Objects compare by their sorted members, so the order in the source text makes no difference.
bool Json::operator==(const Json& other) const {
    return kind == other.kind && text == other.text && elements == other.elements && members == other.members;
}

void Json::require(Kind expected) const {
    if (kind != expected)
        throw TypeError("expected " + nameOf(expected) + " but found " + nameOf(kind));
}

} // namespace engine
