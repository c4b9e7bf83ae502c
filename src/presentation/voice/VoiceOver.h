#pragma once

#include "engine/scene/Node.h"
#include "presentation/voice/VoiceOverDetail.h"

#include <deque>
#include <optional>

/// Lines spoken one after another while the music is turned down. It plays once, as a child of the running scene,
/// and ends when that scene leaves.
class VoiceOver : public engine::Node {
public:
    static engine::RefPtr<VoiceOver> create();
    ~VoiceOver() override;

    void onExit() override;

    void addSound(VoiceOverDetail line);
    void play();
    void playWithDelay(float seconds) { playSound(seconds); }
    void stop(bool keepMusicDown);

    /// True from its creation, even before play(), until it ends or is stopped.
    bool isPlaying() const { return queue.has_value(); }
    /// Of the lines that have not begun.
    float getTotalDuration() const;

    void playSound(float delay);
    /// Starts the next line, or ends the voice-over when none is left.
    void playNextSound();
    void playNextSound(const VoiceOverDetail& line);

private:
    std::optional<std::deque<VoiceOverDetail>> queue{std::in_place};
    int soundId = 0;
};
