#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;

namespace engine {

/// The audio device, open for as long as this object lives: one stream, and channels for decoded sounds.
class Mixer {
public:
    /// Null, with the reason in the log, if there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    enum class Outcome { Started, NoFreeChannel, BadFile };
    Outcome play(int id, const std::string& fullPath, bool looped, float volume);
    /// Why the last `play` answered BadFile.
    static std::string lastError();

    /// A paused sound counts as playing.
    bool isPlaying(int id) const;
    void stop(int id);
    void setPaused(int id, bool paused);
    void setVolume(int id, float volume);

    /// Frees the decoded sounds that are not playing.
    void dropIdleSounds();

private:
    static constexpr int ChannelCount = 32;

    struct Stream;
    struct Channel {
        int id = 0;
        std::shared_ptr<Mix_Chunk> sound;
    };

    Mixer();

    Outcome playStreamed(int id, const std::string& fullPath, float volume);
    std::shared_ptr<Mix_Chunk> decoded(const std::string& fullPath);
    bool isStreamed(int id) const;
    std::optional<int> channelOf(int id) const;

    std::unique_ptr<Stream> stream;
    std::array<Channel, ChannelCount> channels;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> cache;
};

} // namespace engine
