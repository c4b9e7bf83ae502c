/*
 * Turns the JSON text of a skeleton into SkeletonData, replacing the names by which its parts
 * refer to each other with indices. Small functions read single values, poses, curves and key
 * lists; a reader object holds the name tables and goes through the sections in the order in which
 * they depend on each other. Unknown names, repeated bones or slots, unordered keys and numbers
 * out of range throw FormatError. JSON errors are turned into the same type, so a caller has one
 * exception to catch.
 */
#include "engine/skeleton/SkeletonReader.h"

#include "engine/io/FormatError.h"
#include "engine/io/Json.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr float MaxMagnitude = 1e6f;

// A null value gives the fallback, which callers choose to be neutral: 0 for positions and angles,
// 1 for scales. The limit applies in both directions.
float readNumber(const Json& value, float fallback = 0) {
    const float number = value.isNull() ? fallback : value.asFloat();
    if (std::abs(number) > MaxMagnitude)
        throw FormatError(value.asText() + " is out of range");
    return number;
}

/// An absent list is an empty one.
const Json::Array& elementsOf(const Json& value) {
    return value.isNull() ? value.getElements() : value.asArray();
}

const Json::Object& membersOf(const Json& value) {
    return value.isNull() ? value.getMembers() : value.asObject();
}

// Throws instead of returning null, so the indices and regions it gives can be used unchecked.
// `kind` only words the message.
template <typename Value>
const Value& lookUp(const SkeletonData::ByName<Value>& known, const std::string& name, const char* kind) {
    const auto found = known.find(name);
    if (found == known.end())
        throw FormatError(std::string("there is no ") + kind + " \"" + name + "\"");
    return found->second;
}

BonePose readBonePose(const Json& json) {
    return {{readNumber(json["x"]), readNumber(json["y"])},
            readNumber(json["rotation"]),
            {readNumber(json["scaleX"], 1), readNumber(json["scaleY"], 1)}};
}

Tint readTint(const Json& json) {
    if (json.isNull())
        return {};

    const std::string& digits = json.asString();
    const char* end = digits.data() + digits.size();
    std::uint32_t packed = 0;
    // Parsing stops at the first character that is no hex digit, so comparing the stop with the
    // end rejects "12g45678". Eight hex digits just fill 32 bits, so the number cannot overflow.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end)
        throw FormatError("\"" + digits + "\" is no colour");
    // The first two digits are red and the last two alpha: "ff8000ff" gives red 1, green 128 / 255
    // or about 0.5, blue 0 and alpha 1.
    const auto part = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF) / 255; };
    return {part(24), part(16), part(8), part(0)};
}

// Null means a steady pace, and the text "stepped" holds the value until the next key. Anything
// else is read as four numbers, x1, y1, x2 and y2.
Curve readCurve(const Json& json) {
    if (json.isNull())
        return {};
    if (json == Json("stepped"))
        return Curve::stepped();
    return Curve::bezier(readNumber(json.at(0)), readNumber(json.at(1)), readNumber(json.at(2)),
                         readNumber(json.at(3)));
}

/// Also stretches `duration` to the last key.
template <typename ReadValue>
auto readKeys(const Json& json, float& duration, ReadValue readValue) {
    // The value type follows from what `readValue` returns, so an angle makes float keys and a
    // shift makes Vec2 keys.
    Keys<std::invoke_result_t<ReadValue, const Json&>> keys;
    for (const Json& key : elementsOf(json)) {
        const float time = readNumber(key["time"]);
        // Key look-up is a binary search and needs this order. The first key is compared with 0,
        // so negative times fail as well. Equal times pass: of keys at 0, 0.5 and 0.5, the look-up
        // at 0.5 takes the last, so no value is blended over a span of zero length.
        if (time < (keys.empty() ? 0 : keys.back().time))
            throw FormatError("keys are not in order of time");
        keys.push_back({time, readValue(key), readCurve(key["curve"])});
        duration = std::max(duration, time);
    }
    return keys;
}

SkeletonAnimation::BoneKeys readBoneKeys(std::size_t bone, const Json& json, float& duration) {
    const auto angle = [](const Json& key) { return readNumber(key["angle"]); };
    const auto shift = [](const Json& key) { return Vec2{readNumber(key["x"]), readNumber(key["y"])}; };
    const auto factor = [](const Json& key) { return Vec2{readNumber(key["x"], 1), readNumber(key["y"], 1)}; };
    // The three lists share one `duration`: if the turns end at 0.5 and the moves at 1.25, it ends
    // up as 1.25.
    return {bone, readKeys(json["rotate"], duration, angle), readKeys(json["translate"], duration, shift),
            readKeys(json["scale"], duration, factor)};
}

SkeletonAnimation::SlotKeys readSlotKeys(std::size_t slot, const Json& json, float& duration) {
    // A key without a name gives an empty one, which empties the slot from that time on.
    const auto name = [](const Json& key) { return key["name"].stringOr(""); };
    const auto tint = [](const Json& key) { return readTint(key["color"]); };
    return {slot, readKeys(json["attachment"], duration, name), readKeys(json["color"], duration, tint)};
}

// Holds the state of a single read: the data being built and the tables that lead from names to
// indices or event values. It refers to the atlas without owning it, so the atlas must outlive it.
class SkeletonReader {
public:
    explicit SkeletonReader(const Atlas& atlas) : atlas(atlas) {}

    // The order matters, since each section looks up names from earlier ones: slots need bones,
    // skins need slots, and animations need bones, slots and events. The result is moved out at
    // the end, so a reader serves for one call.
    SkeletonData read(const Json& json) {
        for (const Json& bone : elementsOf(json["bones"]))
            addBone(bone);
        if (data.bones.empty())
            throw FormatError("there are no bones");
        for (const Json& slot : elementsOf(json["slots"]))
            addSlot(slot);
        for (const auto& [name, skin] : membersOf(json["skins"]))
            data.skins[name] = readSkin(skin);
        for (const auto& [name, event] : membersOf(json["events"]))
            eventValues[name] = event["int"].intOr(0);
        for (const auto& [name, animation] : membersOf(json["animations"]))
            data.animations[name] = readAnimation(animation);
        return std::move(data);
    }

private:
    using Indices = SkeletonData::ByName<std::size_t>;

    static void addName(Indices& indices, const std::string& name) {
        // The size is taken before the name goes in, so the first name gets 0 and the second 1.
        // That matches the vectors as long as each name is followed by exactly one push to them. A
        // repeated name is not inserted, which is how it is noticed.
        if (!indices.emplace(name, indices.size()).second)
            throw FormatError("\"" + name + "\" is defined twice");
    }

    void addBone(const Json& json) {
        SkeletonData::Bone bone;
        // Looking up the parent before adding the bone's own name rules out a bone that is its own
        // parent, and any cycle. It also lets getParts() place all bones in one pass.
        if (const Json& parent = json["parent"]; !parent.isNull())
            bone.parent = lookUp(boneIndices, parent.asString(), "earlier bone");
        addName(boneIndices, json["name"].asString());
        data.bones.push_back(bone);
        data.setupPose.bones.push_back(readBonePose(json));
    }

    void addSlot(const Json& json) {
        addName(slotIndices, json["name"].asString());
        data.slots.push_back({json["name"].asString(), lookUp(boneIndices, json["bone"].asString(), "bone")});
        // The attachment's name is not checked, as the skins are read later; one that no skin
        // holds simply shows nothing. The pose gets its entry together with the slot, so one index
        // serves both.
        data.setupPose.slots.push_back({json["attachment"].stringOr(""), readTint(json["color"])});
    }

    SkeletonData::Skin readSkin(const Json& json) const {
        SkeletonData::Skin skin;
        for (const auto& [slotName, attachments] : membersOf(json)) {
            auto& ofSlot = skin[lookUp(slotIndices, slotName, "slot")];
            for (const auto& [name, attachment] : membersOf(attachments))
                ofSlot[name] = readAttachment(name, attachment);
        }
        return skin;
    }

    Attachment readAttachment(const std::string& name, const Json& json) const {
        const Size size{readNumber(json["width"]), readNumber(json["height"])};
        // Sizes that are absent have been read as 0, so they are rejected here too.
        if (size.width <= 0 || size.height <= 0)
            throw FormatError("the attachment \"" + name + "\" has no size");
        // Without a "path", the attachment's own name is taken as the name of its region.
        return {lookUp(atlas.regions, json["path"].stringOr(name), "atlas region"), size,
                readBonePose(json).toParent()};
    }

    SkeletonAnimation readAnimation(const Json& json) const {
        SkeletonAnimation animation;
        // `animation.duration` is handed on through all the lists below, so it ends as the time of
        // the latest key of any bone, slot or event.
        for (const auto& [name, keys] : membersOf(json["bones"]))
            animation.bones.push_back(readBoneKeys(lookUp(boneIndices, name, "bone"), keys, animation.duration));
        for (const auto& [name, keys] : membersOf(json["slots"]))
            animation.slots.push_back(readSlotKeys(lookUp(slotIndices, name, "slot"), keys, animation.duration));
        // A key carries only the event's name and time; the number comes from the skeleton's
        // "events" section, and a name not defined there throws.
        animation.events = readKeys(json["events"], animation.duration, [this](const Json& key) {
            const std::string& name = key["name"].asString();
            return SkeletonEvent{name, lookUp(eventValues, name, "event")};
        });
        return animation;
    }

    const Atlas& atlas;
    SkeletonData data;
    Indices boneIndices;
    Indices slotIndices;
    SkeletonData::ByName<int> eventValues;
};

} // namespace

SkeletonData readSkeleton(std::string_view text, const Atlas& atlas) {
    std::string error;
    const auto json = Json::parse(text, &error);
    if (!json)
        throw FormatError(error);
    // The accessors used while reading can throw Json::Error, for instance on a value of the wrong
    // type.
    try {
        return SkeletonReader(atlas).read(*json);
    } catch (const Json::Error& problem) {
        throw FormatError(problem.what());
    }
}

} // namespace engine
