/*
 * Plays sounds through SDL_mixer, either streamed from disk as music or decoded whole into a chunk
 * on a channel. A looped sound takes the stream if it is free; anything else goes through the
 * cache and then to a channel. Each channel's slot shares ownership of its chunk with the cache,
 * so a chunk in use outlives its cache entry. Calls made with an id look first at the stream and
 * then at the channels, and do nothing if neither has it.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace engine {

namespace {

// The format of our own files. SDL converts the mix to the device's, so a loop is never resampled across its seam.
constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int NoFormatChanges = 0;

constexpr int Forever = -1;
constexpr int AllChannels = -1;

/// About half a minute of sound. Spoken lines are many and seldom repeated, so they must not pile up.
constexpr std::size_t CacheBytes = 6 << 20;

// Rounds to SDL_mixer's scale of 0 to 128: 0.99 gives 126.72 and so 127, where truncation would
// give 126.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

// Completed here so that the header needs no SDL types; the owning pointer frees the music even
// when a start fails.
struct Mixer::Stream {
    int id;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

std::unique_ptr<Mixer> Mixer::open() {
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (initialised &&
        Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples, nullptr, NoFormatChanges) == 0)
        return std::unique_ptr<Mixer>(new Mixer);

    // The error is read before the subsystem is shut down, which could change it.
    log("No sound: " + lastError());
    if (initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() {
    Mix_AllocateChannels(ChannelCount);
}

// Chunks and music are freed here by hand because members die only after this body, when the mixer
// is already closed.
Mixer::~Mixer() {
    Mix_HaltChannel(AllChannels);
    stream.reset();
    channels = {};
    cache.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Outcome Mixer::play(int id, const std::string& fullPath, bool looped, float volume) {
    if (looped && !stream)
        return playStreamed(id, fullPath, volume);

    // Decoding comes before the search for a channel, so a bad file is told apart from a full
    // mixer even when all channels are busy.
    auto sound = decoded(fullPath);
    if (!sound)
        return Outcome::BadFile;
    const int channel = Mix_GroupAvailable(AllChannels);
    if (channel < 0)
        return Outcome::NoFreeChannel;

    Mix_Volume(channel, mixerVolume(volume));
    // The number counts repeats after the first playing, so 0 plays once.
    if (Mix_PlayChannel(channel, sound.get(), looped ? Forever : 0) < 0)
        return Outcome::BadFile;
    channels.at(channel) = {id, std::move(sound)};
    return Outcome::Started;
}

Mixer::Outcome Mixer::playStreamed(int id, const std::string& fullPath, float volume) {
    Stream opened{id, {Mix_LoadMUS(fullPath.c_str()), Mix_FreeMusic}};
    Mix_VolumeMusic(mixerVolume(volume));
    if (!opened.music || Mix_PlayMusic(opened.music.get(), Forever) != 0)
        return Outcome::BadFile;
    // Kept only once it plays; after a failure the stream stays free for the next loop.
    stream = std::make_unique<Stream>(std::move(opened));
    return Outcome::Started;
}

std::string Mixer::lastError() {
    return Mix_GetError();
}

bool Mixer::isPlaying(int id) const {
    return isStreamed(id) || channelOf(id);
}

void Mixer::stop(int id) {
    if (isStreamed(id))
        stream.reset();
    else if (const auto channel = channelOf(id))
        Mix_HaltChannel(*channel);
}

void Mixer::setPaused(int id, bool paused) {
    if (isStreamed(id))
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (const auto channel = channelOf(id))
        paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::setVolume(int id, float volume) {
    if (isStreamed(id))
        Mix_VolumeMusic(mixerVolume(volume));
    else if (const auto channel = channelOf(id))
        Mix_Volume(*channel, mixerVolume(volume));
}

void Mixer::dropIdleSounds() {
    // Finished channels still hold their chunks, so they must let go before a use count of 1 can
    // mean that only the cache is left.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (!Mix_Playing(channel))
            channels.at(channel) = {};
    }
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<Mix_Chunk> Mixer::decoded(const std::string& fullPath) {
    if (const auto cached = cache.find(fullPath); cached != cache.end())
        return cached->second;

    // At 44100 samples of 2 channels and 2 bytes, a second takes 176400 bytes, so the limit is
    // about 35.7 seconds. It is checked before loading, so the newest sound may exceed it.
    std::size_t cachedBytes = 0;
    for (const auto& [path, sound] : cache)
        cachedBytes += sound->alen;
    if (cachedBytes > CacheBytes)
        dropIdleSounds();

    Mix_Chunk* sound = Mix_LoadWAV(fullPath.c_str());
    if (!sound)
        return nullptr;
    return cache[fullPath] = std::shared_ptr<Mix_Chunk>(sound, Mix_FreeChunk);
}

bool Mixer::isStreamed(int id) const {
    return stream && stream->id == id;
}

// A slot keeps its id after its sound has ended, so the id counts only while the channel is
// playing.
std::optional<int> Mixer::channelOf(int id) const {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (channels.at(channel).id == id && Mix_Playing(channel))
            return channel;
    }
    return std::nullopt;
}

} // namespace engine
