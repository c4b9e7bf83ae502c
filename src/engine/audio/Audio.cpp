/*
 * Plays sound files through a mixer and keeps a record of each sound under its id. Starting one
 * resolves the path, asks the mixer to play it, stores the record and tells the listener. Later
 * calls look the id up, and one that is unknown or has ended is ignored or gives a default.
 * Without an open device the bookkeeping still goes on.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <algorithm>

namespace engine {

namespace {

float validVolume(float volume) {
    // Written so that NaN fails the comparison and becomes 0 as well.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!mixer)
        mixer = Mixer::open();
    return mixer != nullptr;
}

void Audio::closeDevice() {
    // The records go with the mixer, so ids from before are unknown to a device opened later.
    sounds.clear();
    mixer.reset();
}

int Audio::play(const std::string& path, float volume) {
    return start(path, false, validVolume(volume));
}

int Audio::playLooped(const std::string& path, float volume) {
    return start(path, true, validVolume(volume));
}

int Audio::start(const std::string& path, bool looped, float volume) {
    const auto& fileUtils = FileUtils::instance();
    const std::string fullPath = fileUtils.fullPath(path);
    if (fullPath.empty()) {
        reportAssetProblem(path, fileUtils.whyUnreadable(path));
        return InvalidId;
    }

    // Used up even if the start fails, so an id is not handed out again.
    const int id = ++lastId;
    // With no mixer the sound counts as started: a looped one stays on record until stopped, a
    // one-shot is over at the next look.
    const auto outcome = mixer ? mixer->play(id, fullPath, looped, volume) : Mixer::Outcome::Started;
    if (outcome == Mixer::Outcome::BadFile)
        reportAssetProblem(path, Mixer::lastError());
    if (outcome != Mixer::Outcome::Started)
        return InvalidId;

    // Ended one-shots are removed only here; until then find() hides them.
    std::erase_if(sounds, [this](const auto& entry) { return isOver(entry.first, entry.second); });
    sounds[id] = {.looped = looped, .volume = volume};
    if (playListener)
        playListener({id, path, looped});
    return id;
}

void Audio::stop(int id) {
    if (sounds.erase(id) > 0 && mixer)
        mixer->stop(id);
}

void Audio::stopAll() {
    // Begins afresh each time, since stop() erases the entry.
    while (!sounds.empty())
        stop(sounds.begin()->first);
}

void Audio::pauseAll() {
    setAllPaused(true);
}

void Audio::resumeAll() {
    setAllPaused(false);
}

void Audio::setAllPaused(bool paused) {
    for (auto& [id, sound] : sounds) {
        sound.paused = paused;
        if (mixer)
            mixer->setPaused(id, paused);
    }
}

void Audio::setVolume(int id, float volume) {
    // Checked first because the [] below would create a record for an unknown id.
    if (!find(id))
        return;
    sounds[id].volume = validVolume(volume);
    if (mixer)
        mixer->setVolume(id, sounds[id].volume);
}

float Audio::getVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0;
}

bool Audio::isLooping(int id) const {
    const Sound* sound = find(id);
    return sound && sound->looped;
}

bool Audio::isPaused(int id) const {
    const Sound* sound = find(id);
    return sound && sound->paused;
}

void Audio::clearCache() {
    stopAll();
    if (mixer)
        mixer->dropIdleSounds();
}

const Audio::Sound* Audio::find(int id) const {
    const auto found = sounds.find(id);
    return found == sounds.end() || isOver(id, found->second) ? nullptr : &found->second;
}

bool Audio::isOver(int id, const Sound& sound) const {
    // A looped sound ends only by being stopped, so the mixer is asked about one-shots alone.
    return !sound.looped && !(mixer && mixer->isPlaying(id));
}

} // namespace engine
