/*
 * Runs the common course of a question screen: backdrop and controls, a puzzle layer supplied by a
 * subclass, then an answer box with a number pad and a countdown. Typed numbers, picked options
 * and the expired clock all lead to finish, which lets only the first verdict through and records
 * it on the board. The outro then stops the timers, waits, posts the result and removes the
 * screen. The parts find one another by tag, so the answer box has to be added before the pad, and
 * before the clock that openAnswerPart places under it.
 */
#include "puzzle/challenges/BaseLockScreen.h"

#include "engine/actions/Actions.h"
#include "engine/core/Boxed.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/EditBox.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/panels/ControlsLayer.h"
#include "presentation/voice/VoiceLine.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "presentation/widgets/NumPad.h"
#include "puzzle/challenges/ChallengeStyle.h"
#include "puzzle/connectors/Connector.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelRandom.h"
#include "shell/util/VantorelUtil.h"

#include <array>
#include <cmath>

using namespace engine;
using namespace ChallengeStyle;

namespace {

constexpr int BackgroundZOrder = -11;
constexpr Vec2 EquationPlace{1.f / 3, 2.f / 3};
constexpr Vec2 AnswerPlace{1.f / 3, 1.f / 2};
constexpr Vec2 NumPadPlace{2.f / 3, 1.f / 5};

// In cells.
constexpr Size AnswerBoxSize{10, 4};
constexpr float AnswerTextSize = 2;
constexpr float AnswerBoxDrop = 3;
constexpr float TimerDrop = 4;

// The pad keeps the text shorter than this, so seven digits fit, which is where LargestAnswer
// comes from. The two have to change together, and the typed number still has to fit an int.
constexpr std::size_t AnswerBoxLength = 8;

constexpr auto CountdownTimer = "Timer";
constexpr int SecondsToAnswer = 60;
constexpr int WarningSeconds = 3;
constexpr auto WarningSound = "Assets/audio/sounds/timer-end.mp3";
constexpr int WrongOptionsForgiven = 1;
constexpr float SecondsUntilResult = 2;

// A hundred steps of 0.01 seconds make a glide of about one second.
constexpr int GlideSteps = 100;
constexpr float GlideStepSeconds = 0.01f;

} // namespace

RefPtr<BaseLockScreen> BaseLockScreen::create(GameBoard* board) {
    return makeNode<BaseLockScreen>(board);
}

BaseLockScreen::~BaseLockScreen() {
    CLSLOG("Destructor from BaseLockScreen");
}

bool BaseLockScreen::init() {
    setName("challenge");
    addBackground();
    addControls();
    // Comes last so that a puzzle can already measure its room against the title. A puzzle that
    // reports false makes init fail.
    return addPlayableLayer();
}

void BaseLockScreen::addBackground() {
    const auto background = VantorelUtil::getFrostedBackgroundSprite();
    background->setPosition(windowSize.centre());
    addChild(background, BackgroundZOrder);
}

void BaseLockScreen::addControls() {
    const auto controls = ControlsLayer::create(getGameBoard());
    controls->setContentSize(windowSize);
    controls->addTitle(getLocaleText(getTitleText()));
    addChild(controls, ControlsLayerZOrder, ControlsLayerTag);
}

void BaseLockScreen::onEnter() {
    LevelObject::onEnter();
    enableTouch(true);
    scheduleUpdate();
}

void BaseLockScreen::update(float /*seconds*/) {
    PhysicsUtil::stepWorld(getWorld());
}

// Labels

Vec2 BaseLockScreen::getQuestionPosition() const {
    // One cell above AnswerPlace, while the answer box is put three cells below it, so the two
    // positions are four cells apart.
    return windowSize.at(AnswerPlace) + Vec2(0, getCellInPoints().height);
}

float BaseLockScreen::getTitleBottom() const {
    // Works only once addControls has run, since the controls layer is used without a check.
    return getChildByTag<ControlsLayer>(ControlsLayerTag)->getTitle()->getBoundingBox().minY();
}

RefPtr<Label> BaseLockScreen::createLabel(const std::string& text, Color textColor) const {
    return createOutlinedLabel(text, FontUtil::buttonFont(), TextSizeInCells * getCellInPoints().width, 1, textColor);
}

void BaseLockScreen::showLabel(const RefPtr<Label>& label, Vec2 place, int z, int labelTag) {
    // Keeps one label for each tag, so that a later setLabel changes the one on show. A restarted
    // clock, for example, replaces its old label.
    removeChildByTag(labelTag);
    label->setPosition(place);
    addChild(label, z, labelTag);
}

void BaseLockScreen::setLabel(int labelTag, const std::string& text, Color textColor) const {
    if (auto* label = getChildByTag<Label>(labelTag)) {
        label->setString(text);
        label->setTextColor(textColor);
    }
}

void BaseLockScreen::renderEquations(int a, int b, int c, int d) {
    showLabel(createLabel(formatText("%d + %d = %d + %d", {a, b, c, d}), Color::White), windowSize.at(EquationPlace),
              PuzzleZOrder, EquationLabelTag);
}

// From the puzzle to the question

void BaseLockScreen::playEncouragementWords() {
    constexpr std::array Lines{VoiceLine::Awesome, VoiceLine::ExcellentWork, VoiceLine::Fantastic};
    // The bounds follow the size of the list, 0 and 2 for three lines, so a line can be added
    // without a change here.
    const int pick = VantorelRandom::getSharedInstance()->randomBetweenAnd(0, Lines.size() - 1);
    VoiceOverFactory::getSharedInstance()->playVoiceOverIfNonePlaying({Lines.at(static_cast<std::size_t>(pick))});
}

RefPtr<Action> BaseLockScreen::glide(Connector& connector, Vec2 goal) {
    // The step is fixed at the start: a connector 50 below its goal rises by 0.5 a hundred times.
    // Each step adds to the position of that moment, so anything else that moves the connector
    // meanwhile also shifts where it ends.
    const Vec2 step = (goal - connector.getPosition()) / GlideSteps;
    // The counted reference keeps the connector alive for as long as the action exists, even if
    // the scene lets go of it.
    const auto advance = [moved = RefPtr<Connector>(&connector), step] {
        moved->setTransformWithPhysics(moved->getPosition() + step, 0);
    };
    return act::repeat(act::after(GlideStepSeconds, advance), GlideSteps);
}

void BaseLockScreen::onConnectorConnected(RefCounted* payload) {
    // An empty payload, or one of another type, becomes null here and is ignored.
    const RefPtr<Connector> connector = dynamic_cast<Connector*>(payload);
    if (!connector)
        return;
    // The event may come from inside the world's step.
    controller().getScheduler().runOnMainThread([self = RefPtr<BaseLockScreen>(this), connector] {
        // The captures hold both the screen and the connector, so they still exist when this runs,
        // even if they have been removed in the meantime.
        connector->setAsImmutable();
        const float height = LiftedHeightShare * self->getConfiguration().getLevelSize().height;
        self->runAction(glide(*connector, {connector->getPosition().x, height}));
    });
}

void BaseLockScreen::openAnswerPart() {
    addInputBoxForAnswers();
    // Captures the screen without holding it. The pad is the screen's child, so a counted
    // reference would make the two keep each other alive.
    addNumPad([this](int number) { onNumberChanged(number); });
    // The clock goes four cells below the box, which is itself three below AnswerPlace: with cells
    // 20 high that is 140 in all.
    addTimer(getChildByTag(AnswerBoxTag)->getPosition() - Vec2(0, TimerDrop * getCellInPoints().height),
             timerFinishedCallback());
}

// Typing

void BaseLockScreen::addInputBoxForAnswers() {
    const float cell = getCellInPoints().height;
    const auto box = EditBox::create(AnswerBoxSize * cell, SharedPictures::TextField);
    box->setName("answer");
    box->setPosition(windowSize.at(AnswerPlace) - Vec2(0, AnswerBoxDrop * cell));
    // Cut to a whole font size: a cell 15.3 high gives 30.6 and so 30.
    box->setFont(SharedConstants::Font::Arial, std::trunc(AnswerTextSize * cell));
    box->setTextCentred(true);
    box->setTextColor(Color::Black);
    box->setMaxLength(AnswerBoxLength);
    box->setInputMode(EditBox::InputMode::PhoneNumber);
    // Leaves the number pad as the way to type, and with it the pad's own length check.
    box->setTouchEnabled(false);
    addChild(box, AnswerZOrder, AnswerBoxTag);
}

NumPad* BaseLockScreen::addNumPad(std::function<void(int)> listener) {
    const auto pad = NumPad::create();
    pad->setUserInteractionEnabled(true);
    pad->setEditBox(getChildByTag<EditBox>(AnswerBoxTag));
    pad->setNumberChangedListener(std::move(listener));
    pad->setPosition(windowSize.at(NumPadPlace));
    addChild(pad, AnswerZOrder);
    return pad.get();
}

void BaseLockScreen::onNumberChanged(int number) {
    CLSLOG("new number on numpad is!! %d", number);
    // Wrong and incomplete numbers are both passed over, so the player can go on typing or
    // deleting until the time is up.
    if (showAnswerStatusLabel(getAnswer(), number) != AnswerStatus::Correct)
        return;
    CLSLOG("Level Cleared on entering correct number on numpad");
    onCorrectAnswer();
}

BaseLockScreen::AnswerStatus BaseLockScreen::showAnswerStatusLabel(int answer, int typed) {
    if (typed != answer) {
        // Compares the number of digits: for the answer 42, typing 4 is incomplete, while 41 and
        // 420 are wrong.
        const bool tooShort = VantorelUtil::lengthOfInteger(typed) < VantorelUtil::lengthOfInteger(answer);
        return tooShort ? AnswerStatus::Incomplete : AnswerStatus::Wrong;
    }
    // The praise takes over the clock's label, so the countdown has to stop first or its next tick
    // would write a number over it.
    unscheduleAll();
    setLabel(TimerLabelTag, getLocaleText("Correct!"), RightColor);
    return AnswerStatus::Correct;
}

// The clock

void BaseLockScreen::addTimer(Vec2 place, std::function<void()> onTimeUp) {
    secondsLeft = SecondsToAnswer;
    const auto label = createLabel(std::to_string(secondsLeft), PlainColor);
    label->setName("countdown");
    showLabel(label, place, AnswerZOrder, TimerLabelTag);
    VantorelUtil::getSharedInstance()->playBleep();
    schedule(CountdownTimer, 1, [this, onTimeUp = std::move(onTimeUp)] { tick(onTimeUp); });
}

void BaseLockScreen::tick(const std::function<void()>& onTimeUp) {
    --secondsLeft;
    // The colour changes at 3: a count of 4 is still plain, and 3, 2, 1 and 0 are in the warning
    // colour.
    setLabel(TimerLabelTag, std::to_string(secondsLeft), secondsLeft > WarningSeconds ? PlainColor : WarningColor);
    // Tests for equality, so the sound starts once in a countdown and not at every tick that
    // follows.
    if (secondsLeft == WarningSeconds)
        VantorelUtil::getSharedInstance()->playSound(WarningSound);
    if (secondsLeft == 0) {
        // A caller's onTimeUp need not end the screen, and without this the count would run on to
        // -1.
        unschedule(CountdownTimer);
        onTimeUp();
    }
}

// The verdict

std::function<void(NumPad*)> BaseLockScreen::numpadCallback() {
    return [this](NumPad*) {
        onCorrectAnswer();
        CLSLOG("correct answer");
    };
}

std::function<void()> BaseLockScreen::correctOptionClickedCallback() {
    return [this] {
        onCorrectAnswer();
        CLSLOG("correct option selected");
    };
}

std::function<void()> BaseLockScreen::wrongOptionClickedCallback() {
    return [this] {
        getGameBoard()->addStepsPerformed();
        // Counts first and compares afterwards: the first wrong pick gives 1 > 1, which is false,
        // and the second gives 2 > 1.
        if (++wrongOptionCount > WrongOptionsForgiven)
            onWrongAnswer();
        CLSLOG("wrong option selected");
    };
}

std::function<void()> BaseLockScreen::timerFinishedCallback() {
    return [this] {
        constexpr auto Pause = VoiceOverFactory::PauseLine;
        VoiceOverFactory::getSharedInstance()->playVoiceOverIfNonePlaying(
            {Pause, Pause, VoiceLine::OopsOutOfTime, Pause});
        onWrongAnswer();
        CLSLOG("timer finished");
    };
}

void BaseLockScreen::finish(GameEndReason reason) {
    // A late event, such as the clock running out after a second wrong pick, must not replace the
    // reason already recorded.
    if (outroStarted)
        return;
    // Recorded before the outro begins, because the delayed part of the outro reads the reason
    // back from the board.
    getGameBoard()->setGameOverReason(reason);
    showOutro();
}

void BaseLockScreen::showOutro() {
    // Found by the tag that the pad gives itself in its init, as addNumPad passes none. A screen
    // with options instead of a pad skips this.
    if (auto* pad = getChildByTag<NumPad>(NumPadTag)) {
        pad->setUserInteractionEnabled(false);
        // A right answer gets here from inside this very listener, by way of onNumberChanged and
        // finish. NumPad calls a copy, so clearing the original does not destroy the function that
        // is still running.
        pad->setNumberChangedListener(nullptr);
    }
    showOutroScreen();
}

void BaseLockScreen::showOutroScreen() {
    outroStarted = true;
    // Keeps a running countdown from expiring during the wait. The wait itself is an action
    // started afterwards.
    unscheduleAll();
    runAction(act::after(SecondsUntilResult, [this] {
        // The board may be the challenge's own, so the level learns the verdict from the payload.
        const auto verdict = box(static_cast<int>(getGameBoard()->getGameOverReason()));
        notifications().post(LevelNotification::ShowOutroScreen, verdict.get());
        // Has to stay last: the parent may hold the final reference, so the screen can be gone
        // once this returns.
        removeFromParent();
    }));
}
