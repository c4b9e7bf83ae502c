/*
 * Keeps three tallies of failed actions and hands a line to the shared voice only at some of them.
 * Each play method passes its own tally to complain(), which decides by the number of earlier
 * attempts and then adds one, so the logged value includes the current attempt.
 */
#include "presentation/voice/VoiceCounter.h"

#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "level/draggable/Block.h"
#include "level/draggable/FlyingWeight.h"
#include "presentation/voice/VoiceLine.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

namespace {

constexpr int SpeakEvery = 3;
constexpr int LastSpokenAttempt = 10;

/// Counts an attempt, and speaks the line if its turn has come. Null is no line.
void complain(int& attempts, const char* line) {
    // `attempts` does not yet include this one, so 0, 3, 6 and 9 speak: the 1st, 4th, 7th and 10th
    // attempt. A turn that comes while another voice-over plays is lost, not put off.
    if (line && attempts <= LastSpokenAttempt && attempts % SpeakEvery == 0)
        VoiceOverFactory::getSharedInstance()->playVoiceOverIfNonePlaying({line, VoiceOverFactory::PauseLine});
    ++attempts;
}

const char* frozenLineFor(const UserInputObject* object) {
    // Asked first, because a FlyingWeight that is also a Weight would otherwise get the weights'
    // line.
    if (dynamic_cast<const FlyingWeight*>(object))
        return VoiceLine::FrozenBalloons;
    if (dynamic_cast<const Weight*>(object))
        return VoiceLine::FrozenWeights;
    if (dynamic_cast<const Block*>(object))
        return VoiceLine::FrozenLogs;
    return nullptr;
}

} // namespace

RefPtr<VoiceCounter> VoiceCounter::create() {
    auto counter = makeRef<VoiceCounter>();
    // The callback holds a bare pointer, since a RefPtr in it would keep the counter alive.
    notifications().addObserver(counter.get(), LevelNotification::PowerUpCountUpdated,
                                [self = counter.get()] { self->resetCounters(); });
    return counter;
}

void VoiceCounter::playOutOfScissors() {
    complain(outOfScissorsCount, VoiceLine::OutOfScissors);
    CLSLOG("Current Out OF Scissors value: %d", outOfScissorsCount);
}

void VoiceCounter::playOutOfGlue() {
    complain(outOfGlueCount, VoiceLine::OutOfGlue);
    CLSLOG("Current Out OF Glue value: %d", outOfGlueCount);
}

void VoiceCounter::playFrozenWeightNotRemovable(const UserInputObject* object) {
    // One tally serves all kinds: a log tried right after a first weight is the second attempt and
    // stays silent.
    complain(frozenWeight, frozenLineFor(object));
    CLSLOG("Current Frozen weight value: %d", frozenWeight);
}

void VoiceCounter::resetCounters() {
    outOfScissorsCount = outOfGlueCount = frozenWeight = 0;
}
