/*
 * Turns names and numbers into sound files with durations, and keeps the current voice-over.
 * getSharedInstance() builds the factory at first use and reads the duration tables;
 * getVoiceOver() then splits each name into lines, looks them up and queues them in a new
 * VoiceOver. The tables are read once per instance, so a change of language takes effect only
 * after destroy().
 */
#include "presentation/voice/VoiceOverFactory.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "presentation/voice/VoiceLine.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelJson.h"
#include "shell/util/VantorelUtil.h"

#include <charconv>
#include <optional>

using namespace engine;

namespace {

const std::string SoundsFolder = "Assets/audio/sounds/";
/// A translated line gets a breath more than its recording lasts.
constexpr float TranslationMargin = 0.1f;

/// Above this, only the whole hundreds have lines.
constexpr int LastNumberLine = 200;
constexpr int Hundred = 100;
constexpr int Thousand = 1000;

std::optional<VoiceOverFactory>& sharedFactory() {
    // Never destroyed, because a voice-over must not outlive the engine.
    static auto& factory = *new std::optional<VoiceOverFactory>;
    return factory;
}

/// Empty for a file that is absent or no object. Entries that are not numbers are left out.
std::map<std::string, float> readDurations(const std::string& name) {
    const std::string text = VantorelJson::getSharedInstance()->getJsonString(name);
    // Text that cannot be parsed becomes a null value, which is reported below; an empty text
    // passes in silence.
    const Json table = Json::parse(text).value_or(Json());
    if (!text.empty() && !table.isObject())
        reportAssetProblem(name + ".json", "not a JSON object");

    std::map<std::string, float> durations;
    for (const auto& [key, seconds] : table.getMembers())
        if (seconds.isNumber())
            durations[key] = seconds.asFloat();
    return durations;
}

void appendNumber(std::vector<std::string>& lines, int number) {
    int rest = 0;
    // 12347 becomes "12", "thousand", "300", "47": the count of thousands is a number of its own
    // and goes through here again.
    if (number >= Thousand) {
        appendNumber(lines, number / Thousand);
        lines.emplace_back(VoiceLine::Thousand);
        rest = number % Thousand;
    } else {
        rest = number > LastNumberLine ? number % Hundred : 0;
        lines.push_back(std::to_string(number - rest));
    }
    // Keeps a round number such as 300 from ending in "0".
    if (rest > 0)
        appendNumber(lines, rest);
}

/// Joined logs can make any number, so a large one is spoken in parts: 347 is "300", "47".
std::vector<std::string> linesFor(const std::string& name) {
    int number = 0;
    // A number too large for an int leaves `number` at 0, as does a name that is no integer, so
    // either is returned whole, as one line.
    if (VantorelUtil::isInteger(name))
        std::from_chars(name.data(), name.data() + name.size(), number);
    if (number <= LastNumberLine)
        return {name};
    std::vector<std::string> lines;
    appendNumber(lines, number);
    return lines;
}

} // namespace

VoiceOverFactory* VoiceOverFactory::getSharedInstance() {
    auto& factory = sharedFactory();
    if (!factory)
        factory.emplace().init();
    return &*factory;
}

void VoiceOverFactory::destroy() {
    auto& factory = sharedFactory();
    // The voice is stopped first, because the running scene would keep it playing after the
    // factory is gone.
    if (factory)
        factory->stopVoiceOver(true);
    factory.reset();
}

void VoiceOverFactory::init() {
    durations = readDurations(SoundsFolder + "duration");
    // The language's table only replaces entries of the main one; a key found in it alone is
    // ignored. A translated 1.5 seconds becomes 1.6.
    for (const auto& [key, seconds] : readDurations("Assets." + LocalizationGetLanguage() + "/audio/sounds/duration"))
        if (const auto known = durations.find(key); known != durations.end())
            known->second = seconds + TranslationMargin;
}

VoiceOverDetail VoiceOverFactory::getSoundFilename(const std::string& name) const {
    const std::string file =
        VantorelUtil::isInteger(name) ? "numbers/" + name + "-2.aac" : "voiceOver/" + name + ".aac";
    // The tables name files relative to the sounds folder: "12" is looked up as
    // ./numbers/12-2.aac, while the returned path begins with SoundsFolder.
    const auto found = durations.find("./" + file);
    return {SoundsFolder + file, found == durations.end() ? 0 : found->second};
}

RefPtr<VoiceOver> VoiceOverFactory::getVoiceOver(const std::vector<std::string>& names) {
    // Leaves the music down for the voice-over that is to follow.
    stopVoiceOver(true);
    voiceOver = VoiceOver::create();
    for (const auto& name : names)
        if (!name.empty())
            for (const auto& line : linesFor(name))
                voiceOver->addSound(getSoundFilename(line));
    return voiceOver;
}

RefPtr<VoiceOver> VoiceOverFactory::playVoiceOverIfNonePlaying(const std::vector<std::string>& names) {
    // One that was made but not yet played counts as playing too, so it is not replaced.
    if (isPlaying())
        return nullptr;
    getVoiceOver(names)->play();
    return voiceOver;
}

void VoiceOverFactory::stopVoiceOver(bool keepMusicDown) {
    if (voiceOver)
        voiceOver->stop(keepMusicDown);
}
