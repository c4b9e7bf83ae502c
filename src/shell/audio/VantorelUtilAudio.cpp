/*
 * Applies the user's sound and music switches to what the app plays. An effect goes from
 * playSound() through the locale's file name and the change of extension to the engine, while
 * music is handed to the BackgroundMusic member. The switches are cached in two fields:
 * refreshAudioSettings() loads them from the configuration, and the toggles write them back.
 * Starting and fading depend on the switches; stopping does not.
 */
#include "shell/util/VantorelUtil.h"

#include "engine/audio/Audio.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/VantorelConfiguration.h"

using namespace engine;
namespace Setting = SharedConstants::Setting;

namespace {

constexpr const char* BleepSound = "Assets/audio/sounds/bleep.aac";
// Callers name sounds with the first extension; updateSoundPath() puts the second in its place.
constexpr std::string_view NamedExtension = ".aac";
constexpr std::string_view ShippedExtension = ".mp3";

} // namespace

void VantorelUtil::refreshAudioSettings() {
    musicEnabled = VantorelConfiguration::isAudioEnabled(Setting::Music);
    soundEnabled = VantorelConfiguration::isAudioEnabled(Setting::Sound);
}

void VantorelUtil::toggleSoundEnabled() {
    soundEnabled = !soundEnabled;
    VantorelConfiguration::setAudioEnabledEnabled(Setting::Sound, soundEnabled);
}

void VantorelUtil::toggleMusicEnabled(const std::string& track) {
    // Has to change before backgroundMusicEnabled(), which reads the flag to choose between
    // playing and stopping.
    musicEnabled = !musicEnabled;
    VantorelConfiguration::setAudioEnabledEnabled(Setting::Music, musicEnabled);
    backgroundMusicEnabled(track);
}

int VantorelUtil::playSound(const std::string& path) {
    return playSoundVolumePitchPan(getLocaleFileName(path), 2, 1, 0);
}

int VantorelUtil::playSoundVolumePitchPan(const std::string& path, float /*volume*/, float /*pitch*/, float /*pan*/) {
    // With sound off the result is 0 and no file is looked for. A file that cannot be played gives
    // InvalidId and a log line.
    if (!soundEnabled)
        return 0;
    const std::string file = updateSoundPath(path);
    const int id = Audio::instance().play(file);
    if (id == Audio::InvalidId)
        CLSLOG("Not sure why this file is not found: %s", file.c_str());
    return id;
}

int VantorelUtil::playBleep() {
    return playSound(BleepSound);
}

void VantorelUtil::stopSound(int id) {
    Audio::instance().stop(id);
}

// Replaces each ".aac" in the path, not just the last: "bleep.aac" becomes "bleep.mp3". Paths that
// already end in .mp3 come back unchanged, so converting twice does no harm.
std::string VantorelUtil::updateSoundPath(std::string path) {
    for (auto at = path.find(NamedExtension); at != std::string::npos; at = path.find(NamedExtension, at + 1))
        path.replace(at, NamedExtension.size(), ShippedExtension);
    return path;
}

void VantorelUtil::backgroundMusicEnabled(const std::string& track) {
    if (musicEnabled)
        playBackgroundMusic(track);
    else
        stopBackgroundMusic();
}

// Does nothing while music is off. The path is passed on as it is, so the caller converts the
// extension, as the layer's trackPath() does. The two names have to match exactly for
// BackgroundMusic to see that a track is already playing.
void VantorelUtil::playBackgroundMusicImmediate(const std::string& track, bool immediate) {
    if (!musicEnabled)
        return;
    if (track.empty())
        music.stop();
    else
        music.play(track, immediate);
}

void VantorelUtil::stopBackgroundMusic() {
    music.stop();
}

// Pauses everything the engine plays, effects included, and not just the music. The track and its
// id are kept, so unPauseBackgroundMusic() can go on from there.
void VantorelUtil::pauseBackgroundMusic() {
    Audio::instance().pauseAll();
}

void VantorelUtil::unPauseBackgroundMusic() {
    Audio::instance().resumeAll();
}

void VantorelUtil::fadeOutBackgroundMusic() {
    if (musicEnabled)
        music.fadeOut();
}

void VantorelUtil::fadeInBackgroundMusic() {
    if (musicEnabled)
        music.fadeIn();
}

void VantorelUtil::endAudioSession() {
    // The device itself is the host's to open and close.
    music.stop();
    // Comes after the stop, so the looping track is no longer playing when the cache is emptied.
    Audio::instance().clearCache();
}
