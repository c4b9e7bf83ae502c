#pragma once

#include "level/GameEndReason.h"
#include "level/objects/LevelObject.h"

class Connector;
class NumPad;
namespace engine {
class Label;
}

/// Base of the maths challenges after a won level: a puzzle, then a question against the clock. It covers the window
/// and steps its board's world. Two seconds after its verdict it posts "show_outrow_screen" and removes itself.
///
/// By itself it has no puzzle: FinalGameScreenFactory makes the maps' question screens of it.
class BaseLockScreen : public LevelObject {
public:
    enum class AnswerStatus { Correct, Wrong, Incomplete };

    /// The most that the answer box holds.
    static constexpr int LargestAnswer = 9'999'999;

    static engine::RefPtr<BaseLockScreen> create(GameBoard* board);
    using LevelObject::LevelObject;
    ~BaseLockScreen() override;

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;
    std::string className() const override { return "BaseLockScreen"; }
    /// No touch reaches the level beneath.
    bool onTouchBegan(const engine::Touch&) override { return true; }

    virtual std::string getTitleText() const { return {}; }
    virtual int getAnswer() const { return 0; }

    // The pieces of a question.

    /// Where a question stands above the answer box.
    engine::Vec2 getQuestionPosition() const;
    /// A label in the challenges' font, outlined so that red can be read too.
    engine::RefPtr<engine::Label> createLabel(const std::string& text, engine::Color color) const;
    /// Replaces the child with that tag.
    void showLabel(const engine::RefPtr<engine::Label>& label, engine::Vec2 position, int z, int labelTag);
    /// Changes what the child with that tag says, if there is one.
    void setLabel(int labelTag, const std::string& text, engine::Color color) const;
    void addInputBoxForAnswers();
    /// The pad types into the answer box, which must be there.
    NumPad* addNumPad(std::function<void(int)> onNumberChanged);
    /// Counts down from 60 until the verdict.
    void addTimer(engine::Vec2 position, std::function<void()> onTimeUp);
    /// A correct answer stops the clock and is praised; the other two change nothing.
    AnswerStatus showAnswerStatusLabel(int answer, int typed);

    // The verdict. Only the first one counts.

    bool hasOutroStarted() const { return outroStarted; }
    void onCorrectAnswer() { finish(GameEndReason::Win); }
    void onWrongAnswer() { finish(GameEndReason::FailedLockScreen); }

    // For the screen's own children and timers: these do not keep it alive.

    std::function<void(NumPad*)> numpadCallback();
    std::function<void()> correctOptionClickedCallback();
    /// A wrong pick costs a step, and the second fails the screen.
    std::function<void()> wrongOptionClickedCallback();
    std::function<void()> timerFinishedCallback();

    /// Freezes the connector, the payload of "bridge_built", and lifts it.
    void onConnectorConnected(engine::RefCounted* payload);

protected:
    /// The puzzle has been solved; the question is the subclass's to show.
    void openAnswerPart();
    /// The height at which the title ends.
    float getTitleBottom() const;
    /// Shows "a + b = c + d".
    void renderEquations(int a, int b, int c, int d);
    static void playEncouragementWords();
    /// Carries a connector that has a body to `goal` in a second, gently enough for what hangs from it to follow.
    static engine::RefPtr<engine::Action> glide(Connector& connector, engine::Vec2 goal);

private:
    /// False when there is no puzzle that can be solved.
    virtual bool addPlayableLayer() { return true; }
    void addBackground();
    void addControls();
    void onNumberChanged(int number);
    void tick(const std::function<void()>& onTimeUp);
    void finish(GameEndReason reason);
    void showOutro();
    void showOutroScreen();

    int secondsLeft = 0;
    int wrongOptionCount = 0;
    bool outroStarted = false;
};
