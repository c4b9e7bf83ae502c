#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Mixer;

/// Plays sound files, each playing known by an id. Main thread only.
///
/// Until a device is open all is silent, but ids are given and missing files reported just the same; a silent sound
/// that does not loop is over at once. An id that is unknown or over is ignored everywhere.
class Audio {
public:
    /// Real ids start at 1.
    static constexpr int InvalidId = -1;

    static Audio& instance();

    /// For the program's start-up. False if there is no device, in which case the game runs silent.
    bool openDevice();
    /// Stops everything, drops the cached sounds and gives the device back.
    void closeDevice();

    /// Finds the file through the search paths. A missing or damaged one is reported and gives InvalidId.
    int play(const std::string& path, float volume = 1);
    /// Repeats without a gap until stopped. Meant for music: one loop at a time is streamed, further ones are decoded.
    int playLooped(const std::string& path, float volume = 1);

    void stop(int id);
    void stopAll();
    /// Pauses what is playing now; a sound started afterwards is heard.
    void pauseAll();
    void resumeAll();

    /// From 0 to 1.
    void setVolume(int id, float volume);
    /// 0 for an unknown id.
    float getVolume(int id) const;
    bool isLooping(int id) const;
    bool isPaused(int id) const;

    /// Stops everything and drops the decoded sounds.
    void clearCache();

    struct Request {
        int id;
        /// As it was given to `play`.
        std::string path;
        bool looped;
    };
    /// Told of every sound that starts, heard or not.
    void setPlayListener(std::function<void(const Request&)> listener) { playListener = std::move(listener); }

private:
    struct Sound {
        bool looped = false;
        bool paused = false;
        float volume = 1;
    };

    Audio();
    ~Audio();

    int start(const std::string& path, bool looped, float volume);
    void setAllPaused(bool paused);
    const Sound* find(int id) const;
    bool isOver(int id, const Sound& sound) const;

    std::unique_ptr<Mixer> mixer;
    std::map<int, Sound> sounds;
    int lastId = 0;
    std::function<void(const Request&)> playListener;
};

} // namespace engine
