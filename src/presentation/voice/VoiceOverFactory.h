#pragma once

#include "presentation/voice/VoiceOver.h"

#include <map>
#include <string>
#include <vector>

/// The one voice of the game: making a voice-over silences the one before. A line is named by its file, or by a number.
class VoiceOverFactory {
public:
    /// A moment of silence.
    static constexpr auto PauseLine = "Pause";

    /// Do not keep the pointer: destroy() ends it.
    static VoiceOverFactory* getSharedInstance();
    /// Stops the voice and forgets the durations, so that the next use reads those of the language then current.
    static void destroy();

    /// Stops the current voice-over and makes a new one current, without playing it.
    engine::RefPtr<VoiceOver> getVoiceOver(const std::vector<std::string>& names);
    /// Null, and no effect, while the current voice-over is playing.
    engine::RefPtr<VoiceOver> playVoiceOverIfNonePlaying(const std::vector<std::string>& names);
    void stopVoiceOver(bool keepMusicDown);
    bool isPlaying() const { return voiceOver && voiceOver->isPlaying(); }

    VoiceOver* getVoiceOver() const { return voiceOver.get(); }
    /// The one that was current plays on to its end.
    void setVoiceOver(engine::RefPtr<VoiceOver> current) { voiceOver = std::move(current); }

    VoiceOverDetail getSoundFilename(const std::string& name) const;

private:
    void init();

    engine::RefPtr<VoiceOver> voiceOver;
    std::map<std::string, float> durations;
};
