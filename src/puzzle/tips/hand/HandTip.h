#pragma once

#include "puzzle/tips/Tip.h"

class Gesture;

/// Base of the tips in which a hand shows a gesture again and again, until the child has made it.
class HandTip : public Tip {
public:
    /// Has setUp() run in the next frame.
    void start() override;

    /// For how many seconds the hand shows each time.
    virtual float getRepeatFor() const { return 2; }
    /// Null until the tip is set up, and once it has ended.
    Gesture* getGesture() const { return gesture.get(); }
    void setGesture(Gesture* hand);

protected:
    /// Finds the target, and adds the hand and the mask. Without a target it does nothing, and the tip waits.
    virtual void setUp() = 0;
    /// One showing.
    virtual void show() = 0;
    void cleanup() override;

    /// Makes the hand, hidden and an eighth of the window wide, and answers its root node.
    engine::Node& initialiseGesture();
    /// For ever: waits, shows, hides the hand, and rests for so many seconds. The mask stays.
    void startHintLoop(float restSeconds = 0);
    /// Says the line at the first showing and at every second one after it.
    void sayNowAndThen(const char* line) const;
    void revealHand(const char* animation, bool loop);
    /// Shows a drag. The places are those of the hand's root node.
    void dragHand(engine::Vec2 from, engine::Vec2 to);
    /// How the hand moves in a drag, for whatever goes with it.
    static engine::RefPtr<engine::Action> dragMove(engine::Vec2 to);

private:
    void hideHand();

    engine::RefPtr<Gesture> gesture;
    int showings = 0;
};
