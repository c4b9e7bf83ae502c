/*
 * Reads and writes switches and numbers straight in the engine's settings and keeps no copies, so
 * a changed value counts from the next read. Switches default to on, and the tuning getters supply
 * their own defaults for keys that were never stored. The grid size is the exception: it follows
 * from the kind of device and has no stored value.
 */
#include "shell/settings/VantorelConfiguration.h"

#include "engine/io/Settings.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr int DefaultScoreMultiplier = 25;
constexpr int DefaultMoveInterval = 5;
constexpr int DefaultLastFewSeconds = 3;
constexpr int TabletGridSize = 6;
constexpr int PhoneGridSize = 4;

// The name "music" would give the key "audio_music_status". Changing the pattern would lose the
// choices already stored.
std::string audioKey(const std::string& name) {
    return formatText("audio_%s_status", {name});
}

} // namespace

VantorelConfiguration* VantorelConfiguration::getSharedInstance() {
    static VantorelConfiguration instance;
    return &instance;
}

bool VantorelConfiguration::isAudioEnabled(const std::string& name) {
    return getSettingAsBoolean(audioKey(name));
}

void VantorelConfiguration::setAudioEnabledEnabled(const std::string& name, bool enabled) {
    setSettingEnabled(audioKey(name), enabled);
}

bool VantorelConfiguration::getSettingAsBoolean(const std::string& key) {
    // The default applies to any unset key, so a misspelled key reads as switched on.
    return Settings::instance().getBool(key, true);
}

void VantorelConfiguration::setSettingEnabled(const std::string& key, bool enabled) {
    Settings::instance().setBool(key, enabled);
    Settings::instance().flush();
}

int VantorelConfiguration::getIntDefaultValue(const std::string& key, int defaultValue) const {
    return Settings::instance().getInt(key, defaultValue);
}

void VantorelConfiguration::setIntKey(int value, const std::string& key) {
    Settings::instance().setInt(key, value);
    Settings::instance().flush();
}

int VantorelConfiguration::scoreMultiplier() const {
    // Yields 25 until another value is stored under the key, for instance with setIntKey().
    return getIntDefaultValue(SharedConstants::Setting::ScoreMultiplier, DefaultScoreMultiplier);
}

int VantorelConfiguration::moveEvery() const {
    return getIntDefaultValue(SharedConstants::Setting::MoveEvery, DefaultMoveInterval);
}

int VantorelConfiguration::lastFewSeconds() const {
    return getIntDefaultValue(SharedConstants::Setting::LastFewSeconds, DefaultLastFewSeconds);
}

int VantorelConfiguration::gridSize() const {
    return VantorelUtil::getSharedInstance()->isTablet() ? TabletGridSize : PhoneGridSize;
}
