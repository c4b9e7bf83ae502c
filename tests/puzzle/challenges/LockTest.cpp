/*
 * Checks that a two-digit lock opens only when the tens and the ones both hold their own digit, by
 * tapping a place and then a digit.
 */
#include "puzzle/challenges/Lock.h"

#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"
#include "support/Gestures.h"
#include "support/Nodes.h"

using namespace engine;
using namespace support;

using LockTest = GameTest;

TEST_F(LockTest, OpensOnceEachPlaceHasItsDigit) {
    const auto lock = Lock::create(4, 7);
    ASSERT_TRUE(lock);
    lock->setLockPosition({500, 300});
    show(lock);
    const auto pick = [&](const char* place, const char* digit) {
        tapNamed(place);
        tapNamed(digit);
    };

    pick("Button_Tens", "Num7");
    pick("Button_Ones", "Num4");
    // The code is 47, so 74 has the right digits in the wrong places.
    EXPECT_FALSE(lock->isUnLocked());

    // While the digits are open, the other place cannot be chosen.
    tapNamed("Button_Tens");
    // The tap on the ones is ignored and the 4 goes to the tens, giving 44.
    pick("Button_Ones", "Num4");
    EXPECT_FALSE(lock->isUnLocked());

    pick("Button_Ones", "Num7");
    EXPECT_TRUE(lock->isUnLocked());
    EXPECT_EQ(dynamic_cast<Button&>(*findDescendant(*lock, "Button_Tens")).getTitleLabel()->getString(), "4");
    EXPECT_TRUE(assetProblems.empty());
}
