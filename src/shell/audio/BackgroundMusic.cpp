/*
 * Keeps one track looping and moves to another by fading the old one out before the new one
 * starts. play() starts a track directly when nothing loops under the current id; otherwise it
 * queues the fade and start() as one action of the running scene. playingTrack is what sounds and
 * currentTrack is what was last asked for. A change can be lost with its scene, so play() compares
 * both names and asks isChanging() before it treats a request as met.
 */
#include "shell/audio/BackgroundMusic.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int WholeFadeSteps = 50;
// Fewer steps than a whole fade, so the music stays audible: the last share is 44 / 50, which
// leaves the volume at 0.12. That is below the ducked limit, so a second fadeOut() does nothing.
constexpr int DuckingSteps = 45;
constexpr float FadeStepSeconds = 0.01f;
constexpr float DuckedVolumeLimit = 0.2f;
constexpr float FullVolumeLimit = 0.8f;

} // namespace

void BackgroundMusic::play(const std::string& track, bool immediate) {
    if (!Audio::instance().isLooping(musicAudioId)) {
        cancelChange();
        start(track);
        return;
    }
    // A change that its scene cut short must not pass for done, or the old track would play for good.
    if (track == currentTrack && (track == playingTrack || isChanging()))
        return;
    cancelChange();
    currentTrack = track;
    beginChange(immediate ? 0 : FadeStepSeconds);
}

void BackgroundMusic::stop() {
    cancelChange();
    Audio::instance().stop(musicAudioId);
    currentTrack.clear();
    playingTrack.clear();
}

void BackgroundMusic::fadeOut() {
    Scene* scene = controller().getRunningScene();
    if (!scene || Audio::instance().getVolume(musicAudioId) <= DuckedVolumeLimit)
        return;
    scene->runAction(buildFade(DuckingSteps, FadeStepSeconds,
                               [this](float share) { Audio::instance().setVolume(musicAudioId, 1 - share); }));
}

// Keeps the id it began with, while fadeOut() reads the current id at each step. The last share is
// 49 / 50, so the volume ends at 0.98.
void BackgroundMusic::fadeIn() {
    Scene* scene = controller().getRunningScene();
    if (!scene || Audio::instance().getVolume(musicAudioId) >= FullVolumeLimit)
        return;
    scene->runAction(buildFade(WholeFadeSteps, FadeStepSeconds,
                               [id = musicAudioId](float share) { Audio::instance().setVolume(id, share); }));
}

void BackgroundMusic::start(const std::string& track) {
    // Stops the old loop before its id is overwritten; afterwards nothing could reach it.
    Audio::instance().stop(musicAudioId);
    musicAudioId = Audio::instance().playLooped(track);
    playingTrack = track;
    currentTrack = track;
}

void BackgroundMusic::beginChange(float stepSeconds) {
    Scene* scene = controller().getRunningScene();
    // Without a scene there is nothing to run a fade, so the track switches at once.
    if (!scene) {
        start(currentTrack);
        return;
    }
    const auto fadeOld = [oldId = musicAudioId](float share) { Audio::instance().setVolume(oldId, 1 - share); };
    change =
        act::sequence({buildFade(WholeFadeSteps, stepSeconds, fadeOld), act::call([this] { start(currentTrack); })});
    scene->runAction(change);
}

void BackgroundMusic::cancelChange() {
    // An action without a target has ended or never ran, so there is nothing to stop.
    if (change && change->getTarget())
        change->getTarget()->stopAction(change.get());
    change.reset();
}

// A change whose scene no longer runs does not count, which lets play() begin it anew.
bool BackgroundMusic::isChanging() const {
    return change && change->getTarget() && change->getTarget()->isRunning();
}

RefPtr<Action> BackgroundMusic::buildFade(int steps, float stepSeconds, std::function<void(float)> apply) {
    fadeStep = 0;
    // Counts up after use, so the first step gets a share of 0. The divisor is the whole fade
    // whatever `steps` is, which is why ducking ends early.
    auto step = [this, apply = std::move(apply)] { apply(static_cast<float>(fadeStep++) / WholeFadeSteps); };
    return act::repeat(act::sequence({act::call(std::move(step)), act::delay(stepSeconds)}), steps);
}
