#pragma once

namespace engine {
class VideoPlayer;
}

/// Knows the one video player that the app pauses in the background.
class VideoPlayerManager {
public:
    static VideoPlayerManager* getInstance() {
        static VideoPlayerManager instance;
        return &instance;
    }

    /// The player is not kept alive: set null before it goes.
    void setVideoPlayer(engine::VideoPlayer* player) { videoPlayer = player; }
    engine::VideoPlayer* getVideoPlayer() const { return videoPlayer; }

private:
    engine::VideoPlayer* videoPlayer = nullptr;
};
