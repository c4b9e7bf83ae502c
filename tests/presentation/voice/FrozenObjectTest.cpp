/*
 * Checks that the spoken complaint about a frozen object depends on its kind: a balloon, a weight
 * and a log have lines of their own, and water has none.
 */
#include "level/draggable/Block.h"
#include "level/draggable/FlyingWeight.h"
#include "level/draggable/Water.h"
#include "presentation/voice/VoiceCounter.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace support;

namespace {

using FrozenObjectTest = LevelTest;

TEST_F(FrozenObjectTest, TheComplaintNamesTheKindOfObject) {
    openLevel("BRIDGE", LevelMap().ground(0, 14).gap(14, 5).ground(19, 48));
    const auto complainAbout = [this](const RefPtr<UserInputObject>& object) {
        // Ending the previous line and clearing the log ties whatever is logged next to this one
        // object. The new counter makes it a first attempt, which is not held back as a repeat
        // would be.
        VoiceOverFactory::getSharedInstance()->stopVoiceOver(false);
        logLines.clear();
        VoiceCounter::create()->playFrozenWeightNotRemovable(object.get());
        runSeconds(0.2f);
    };
    complainAbout(FlyingWeight::create(&board(), -2, true, true));
    EXPECT_TRUE(hasLogged("FrozenBalloonsCannotBeDetached"));
    complainAbout(Weight::create(&board(), 2, true, true));
    EXPECT_TRUE(hasLogged("FrozenWeightsCannotBeDetached"));
    complainAbout(Block::create(&board(), 2, true));
    EXPECT_TRUE(hasLogged("FrozenLogsCannotBeDetached"));
    complainAbout(Water::create(&board(), 2, true, true));
    // The ending shared by the three names above rules them all out at once.
    EXPECT_FALSE(hasLogged("CannotBeDetached"));
}

} // namespace
