/*
 * Speaks a queue of lines through a chain of timed actions: play() joins the running scene and
 * lowers the music, then each line starts the next when its stated duration has passed. The queue
 * doubles as the state: present, even if empty, means that the voice-over has not ended, and
 * absent means that it is over for good. Lines added after that are dropped.
 */
#include "presentation/voice/VoiceOver.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

/// Gives the music time to drop before the first word.
constexpr float LeadIn = 0.15f;
constexpr int VoiceOverActionTag = 9396;

} // namespace

RefPtr<VoiceOver> VoiceOver::create() {
    return makeNode<VoiceOver>();
}

VoiceOver::~VoiceOver() {
    CLSLOG("Destructor from VoiceOver");
}

void VoiceOver::onExit() {
    Node::onExit();
    queue.reset();
}

void VoiceOver::addSound(VoiceOverDetail line) {
    if (queue)
        queue->push_back(std::move(line));
}

void VoiceOver::play() {
    playSound(LeadIn);
}

void VoiceOver::playSound(float delay) {
    Scene* scene = controller().getRunningScene();
    // One that was stopped would turn the music down and never up again.
    if (!queue || !scene || getParent())
        return;
    scene->addChild(this);
    VantorelUtil::getSharedInstance()->fadeOutBackgroundMusic();
    runAction(act::after(delay, [this] { playNextSound(); }));
}

void VoiceOver::playNextSound() {
    if (!queue || queue->empty()) {
        stop(false);
        return;
    }
    const VoiceOverDetail line = std::move(queue->front());
    queue->pop_front();
    playNextSound(line);
}

void VoiceOver::playNextSound(const VoiceOverDetail& line) {
    CLSLOG("Playing Sound: %s For Duration: %f", line.file.c_str(), line.duration);
    soundId = VantorelUtil::getSharedInstance()->playSound(line.file);
    // The wait is the stated duration, not the real end of the sound; with 0 the next line follows
    // almost at once.
    runAction(act::after(line.duration, [this] { playNextSound(); }), VoiceOverActionTag);
}

void VoiceOver::stop(bool keepMusicDown) {
    // A further call ends here, so the music is brought up once at most.
    if (!queue)
        return;
    VantorelUtil* util = VantorelUtil::getSharedInstance();
    if (!keepMusicDown)
        util->fadeInBackgroundMusic();
    stopAllActions();
    util->stopSound(soundId);
    queue.reset();
    // Comes last, since the parent may hold the last reference to this node.
    removeFromParent();
}

// Lines of 1.2 and 0.8 seconds give 2 before play(), 0.8 during the first and 0 during the second.
float VoiceOver::getTotalDuration() const {
    float total = 0;
    if (queue)
        for (const auto& line : *queue)
            total += line.duration;
    return total;
}
