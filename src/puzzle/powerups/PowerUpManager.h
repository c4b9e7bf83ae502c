#pragma once

#include "engine/core/RefCounted.h"

/// The uses of each power-up that are left in one attempt. A count below 0 means that the level does not offer it.
///
/// Adding and consuming post "power_up_count_updated"; the setters do not, nor does consuming what is used up.
class PowerUpManager : public engine::RefCounted {
public:
    int getSlicePower() const { return slicePower; }
    void setSlicePower(int count) { slicePower = count; }
    bool canSlice() const { return slicePower > 0; }
    void addSlicePower() { add(slicePower); }
    void consumeSlice() { consume(slicePower); }

    int getJoinPower() const { return joinPower; }
    void setJoinPower(int count) { joinPower = count; }
    bool canJoin() const { return joinPower > 0; }
    void addJoinPower() { add(joinPower); }
    void consumeJoin() { consume(joinPower); }

    int getBalloonPower() const { return balloonPower; }
    void setBalloonPower(int count) { balloonPower = count; }
    bool canUseBalloon() const { return balloonPower > 0; }
    void addBalloonPower() { add(balloonPower); }
    void consumeBalloon() { consume(balloonPower); }

    int getSlowMotionPower() const { return slowMotionPower; }
    void setSlowMotionPower(int count) { slowMotionPower = count; }
    bool canUseSlowMotion() const { return slowMotionPower > 0; }
    void addSlowMotionPower() { add(slowMotionPower); }
    void consumeSlowMotion() { consume(slowMotionPower); }

private:
    static void add(int& count);
    static void consume(int& count);

    int slicePower = 0;
    int joinPower = 0;
    int balloonPower = 0;
    int slowMotionPower = 0;
};
