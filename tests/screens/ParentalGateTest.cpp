/*
 * Types into the number gate and checks when it reports success, failure or nothing. The
 * constructor hooks both callbacks to one list, shows the gate, and only then reads the expected
 * digits from the words on screen, so every test starts with the right answer at hand.
 */
#include "screens/ScreenTest.h"
#include "screens/gate/NumericParentalGateScene.h"
#include "support/NumberWords.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ParentalGateTest : public ScreenTest {
protected:
    ParentalGateTest() {
        gate->setupWithSuccessFailureOnBegin(
            "the key", [this](const std::string& key) { outcomes.push_back(key); },
            [this] { outcomes.emplace_back("failure"); }, nullptr);
        show(gate);
        support::runSeconds(0.4f);
        digits = support::digitsSpelledIn(textOf("words"));
    }

    static void type(const std::vector<int>& keys) {
        for (const int digit : keys)
            tap("key_" + std::to_string(digit));
    }

    // An empty box adds nothing, so the length of the text is the number of digits entered.
    std::string boxes() const {
        std::string text;
        for (int tag = 761; tag <= 765; ++tag)
            text += gate->getChildByTag<IconWithText>(tag)->getLabel()->getString();
        return text;
    }

    engine::RefPtr<NumericParentalGateScene> gate = NumericParentalGateScene::create();
    std::vector<int> digits;
    std::vector<std::string> outcomes;
};

TEST_F(ParentalGateTest, TheRightDigitsPassOnceWhateverFollowsThem) {
    type({1, 2, 3});
    tap("key_delete");
    EXPECT_EQ(boxes(), "12");
    // Two digits are left, so the third delete meets an empty row and must do no harm.
    for (int count = 0; count < 3; ++count)
        tap("key_delete");

    type(digits);
    // A sixth digit arrives before the success is reported, and must neither spoil nor repeat it.
    type({7});
    EXPECT_THAT(outcomes, IsEmpty());
    support::runSeconds(1);
    EXPECT_THAT(outcomes, ElementsAre("the key"));
    EXPECT_FALSE(gate->getParent());
}

TEST_F(ParentalGateTest, AWrongAnswerIsClearedButNotTheNextTry) {
    auto wrong = digits;
    // The remainder keeps this a single key: 9 becomes 0, and any other digit goes up by one.
    wrong[2] = (wrong[2] + 1) % 10;
    type(wrong);
    EXPECT_EQ(boxes().size(), 5u);
    support::runSeconds(0.6f);
    EXPECT_EQ(boxes(), "");

    type(wrong);
    // Typed while the wrong answer still awaits clearing, so this 4 opens the next try and has to
    // survive.
    type({4});
    support::runSeconds(0.6f);
    EXPECT_EQ(boxes(), "4");
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(ParentalGateTest, TheBackButtonClosesItWithNobodyLoggedIn) {
    tap("back");
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_FALSE(gate->getParent());
}

TEST_F(ParentalGateTest, ProgressIsASuccessOnlyWithAllFiveDigits) {
    type({digits.begin(), digits.end() - 1});
    gate->updateTouchProgress();
    EXPECT_THAT(outcomes, IsEmpty());

    // Called directly, the progress update reports success at once, without the wait seen in the
    // first test.
    type({digits.back()});
    gate->updateTouchProgress();
    EXPECT_THAT(outcomes, ElementsAre("the key"));
}

} // namespace
