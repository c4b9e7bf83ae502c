#pragma once

#include "presentation/widgets/IconWithText.h"
#include "screens/gate/BaseParentalGateScene.h"

#include <vector>

/// The gate that spells out five digits as words, to be typed on a keypad. It allows any number of tries.
/// The keys are named "key_0" to "key_9" and "key_delete", the line of words "words".
class NumericParentalGateScene : public BaseParentalGateScene {
public:
    static engine::RefPtr<NumericParentalGateScene> create();

    void onEnter() override;
    void onExit() override;

    /// Reports success if the digits entered are right, without closing the gate.
    void updateTouchProgress();

private:
    void addLabels();
    void addEmptyBoxes();
    void addDigits();
    void addKey(int number, int row, int column);
    IconWithText::ToggleSelector getNumberToggleSelectorFor(int number);

    void onNumberTouchedIsTouchStarted(int number, bool touchStarted);
    void showAnswer();
    void showEnteredDigits();
    void rejectAnswer();

    std::vector<int> expectedDigits;
    std::vector<int> enteredDigits;
};
