#include "presentation/voice/VoiceOverFactory.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelJson.h"
#include "shell/util/VantorelUtil.h"

#include <optional>

using namespace engine;

namespace {

const std::string SoundsFolder = "Assets/audio/sounds/";
/// A translated line gets a breath more than its recording lasts.
constexpr float TranslationMargin = 0.1f;

std::optional<VoiceOverFactory>& sharedFactory() {
    // Never destroyed, because a voice-over must not outlive the engine.
    static auto& factory = *new std::optional<VoiceOverFactory>;
    return factory;
}

/// Empty for a file that is absent or no object. Entries that are not numbers are left out.
std::map<std::string, float> readDurations(const std::string& name) {
    const std::string text = VantorelJson::getSharedInstance()->getJsonString(name);
    const Json table = Json::parse(text).value_or(Json());
    if (!text.empty() && !table.isObject())
        reportAssetProblem(name + ".json", "not a JSON object");

    std::map<std::string, float> durations;
    for (const auto& [key, seconds] : table.getMembers())
        if (seconds.isNumber())
            durations[key] = seconds.asFloat();
    return durations;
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
    if (factory)
        factory->stopVoiceOver(true);
    factory.reset();
}

void VoiceOverFactory::init() {
    durations = readDurations(SoundsFolder + "duration");
    for (const auto& [key, seconds] : readDurations("Assets." + LocalizationGetLanguage() + "/audio/sounds/duration"))
        if (const auto known = durations.find(key); known != durations.end())
            known->second = seconds + TranslationMargin;
}

VoiceOverDetail VoiceOverFactory::getSoundFilename(const std::string& name) const {
    const std::string file =
        VantorelUtil::isInteger(name) ? "numbers/" + name + "-2.aac" : "voiceOver/" + name + ".aac";
    const auto found = durations.find("./" + file);
    return {SoundsFolder + file, found == durations.end() ? 0 : found->second};
}

RefPtr<VoiceOver> VoiceOverFactory::getVoiceOver(const std::vector<std::string>& names) {
    stopVoiceOver(true);
    voiceOver = VoiceOver::create();
    for (const auto& name : names)
        if (!name.empty())
            voiceOver->addSound(getSoundFilename(name));
    return voiceOver;
}

RefPtr<VoiceOver> VoiceOverFactory::playVoiceOverIfNonePlaying(const std::vector<std::string>& names) {
    if (isPlaying())
        return nullptr;
    getVoiceOver(names)->play();
    return voiceOver;
}

void VoiceOverFactory::stopVoiceOver(bool keepMusicDown) {
    if (voiceOver)
        voiceOver->stop(keepMusicDown);
}
