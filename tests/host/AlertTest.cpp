/*
 * Checks the host's alerts as the game uses them: NativeAlert asks, the host queues and shows a
 * dialog in the controller's overlay, and the chosen button comes back through a callback. The
 * tests answer by button or with the Back key, and compare the answers collected. They also check
 * that the game beneath gets no input meanwhile.
 */
#include "engine/input/InputDispatcher.h"
#include "engine/input/TextReceiver.h"
#include "engine/ui/Widget.h"
#include "host/alerts/AlertDialog.h"
#include "shell/platform/NativeAlert.h"
#include "support/GameTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = NativeAlert::ButtonType;

namespace {

class AlertTest : public GameTest {
protected:
    // Shows "Yes" and "No", which report First and Second, and a button that reports Other if a
    // third text is given.
    void ask(const std::string& title, const std::string& third = "", const std::string& message = "Well?") {
        NativeAlert::showWithCallback(title, message, "Yes", "No", third, 0,
                                      [this](int, Answer answer) { answers.push_back(answer); });
    }

    std::vector<Answer> answers;
};

TEST_F(AlertTest, AlertsShowInTurnAndEachButtonReportsItselfEvenWhilePaused) {
    controller().pause();
    for (const char* title : {"a", "b", "c"})
        ask(title, "Later");
    // All three alerts are asked for at once, so each answer has to bring up the next title.
    // Button 0 answers "a", 1 answers "b" and 2 answers "c".
    for (std::size_t button = 0; button < 3; ++button) {
        EXPECT_EQ(host.getShownAlert()->title, std::string(1, "abc"[button]));
        answerAlert(button);
    }
    EXPECT_THAT(answers, ElementsAre(Answer::First, Answer::Second, Answer::Other));
    EXPECT_THAT(controller().getOverlay().getChildren(), IsEmpty());
    EXPECT_THAT(assetProblems, IsEmpty());
}

TEST_F(AlertTest, TheGameBeneathHearsNothingUntilTheBackKeyHasChosenTheLastButton) {
    struct Typist : TextReceiver {
        void onTextTyped(std::string_view text) override { heard += text; }
        void onKeyPressed(Key) override {}
        std::string heard;
    } game;
    const auto widget = show(makeNode<Widget>());
    widget->setContentSize({2000, 2000});
    widget->setTouchEnabled(true);
    widget->setClickCallback([&](Widget&) { game.heard += "tap "; });
    // Appending leaves the text non-empty, so the listener returns true every time.
    controller().getInput().addKeyListener(widget.get(), 30, [&](Key) { return !(game.heard += "back").empty(); });
    controller().getInput().setTextReceiver(&game);
    const auto tryEverything = [] {
        tap({10, 10});
        controller().getInput().typeText("text ");
        hitKey(Key::Back);
    };

    // The tap and the text must vanish, while Back picks "No", the last button. With the alert
    // gone, the same three inputs all reach the game.
    ask("Sure?");
    tryEverything();
    EXPECT_EQ(game.heard, "");
    EXPECT_THAT(answers, ElementsAre(Answer::Second));

    tryEverything();
    EXPECT_EQ(game.heard, "tap text back");
    // The receiver is a local variable, so the dispatcher must let go of it before the test ends.
    controller().getInput().setTextReceiver(nullptr);
}

TEST_F(AlertTest, AnAnswerMayOpenTheNextAlert) {
    // This callback opens the second alert instead of noting its answer, so the one answer in the
    // list below comes from the second.
    NativeAlert::showWithCallback("First", "", "", "", "", 0, [this](int, Answer) { ask("Second"); });
    hitKey(Key::Back);
    ASSERT_NE(host.getShownAlert(), nullptr) << "one press of the key closes one alert";
    answerAlert(0);
    EXPECT_THAT(answers, ElementsAre(Answer::First));
}

TEST_F(AlertTest, TheButtonsOfAVeryLongMessageStayWithinReach) {
    std::string message;
    for (int line = 0; line < 40; ++line)
        message += "One more line\n";
    ask("Long", "", message);

    // The dialog's last child is the card that holds the message and the buttons. Forty lines must
    // not push it over the window's upper or lower edge.
    const Node& card = *controller().getOverlay().getChildByName(host::AlertDialog::Name)->getChildren().back();
    EXPECT_GT(card.getBoundingBox().minY(), 0);
    EXPECT_LT(card.getBoundingBox().maxY(), controller().getWindowSize().height);
}

} // namespace
