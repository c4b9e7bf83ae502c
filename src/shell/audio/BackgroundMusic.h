#pragma once

#include "engine/actions/Action.h"

#include <functional>
#include <string>

/// The one looping track, with its changes and fades. These run as actions of the scene that is running when they
/// begin, and end with that scene.
class BackgroundMusic {
public:
    /// A track that is playing goes on. Any other fades out first, over half a second or within a frame.
    void play(const std::string& track, bool immediate);
    void stop();

    /// Makes room for a voice.
    void fadeOut();
    void fadeIn();

private:
    void start(const std::string& track);
    void beginChange(float stepSeconds);
    void cancelChange();
    bool isChanging() const;

    /// Restarts the count that all fades share; `apply` gets the share of a whole fade that has passed.
    engine::RefPtr<engine::Action> buildFade(int steps, float stepSeconds, std::function<void(float)> apply);

    int musicAudioId = 0;
    int fadeStep = 0;
    std::string playingTrack;
    /// Differs from the playing track during a change.
    std::string currentTrack;
    engine::RefPtr<engine::Action> change;
};
