#pragma once

#include "engine/core/RefPtr.h"

class UserInputObject;

/// Tells the child why an action did nothing, without nagging: each complaint is spoken on the first attempt and on
/// every third after it, four times at most. Any change of the power-up counts starts them all afresh.
class VoiceCounter : public engine::RefCounted {
public:
    static engine::RefPtr<VoiceCounter> create();

    void playOutOfScissors();
    void playOutOfGlue();
    /// Speaks of balloons, weights or logs. Anything else, or null, counts in silence.
    void playFrozenWeightNotRemovable(const UserInputObject* object);
    void resetCounters();

    int getOutOfScissorsCount() const { return outOfScissorsCount; }
    int getOutOfGlueCount() const { return outOfGlueCount; }
    int getFrozenWeight() const { return frozenWeight; }

private:
    int outOfScissorsCount = 0;
    int outOfGlueCount = 0;
    int frozenWeight = 0;
};
