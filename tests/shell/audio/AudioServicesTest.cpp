/*
 * Checks sound effects and background music through VantorelUtil against an audio engine without a
 * device. Files that exist only by name are enough, because `playedSounds` lists what was started
 * and ids count up from 1, which lets a test ask for the volume and looping of a given track.
 * Fades and delayed changes advance with the frames a test runs, so the timing between calls
 * matters.
 */
#include "shell/util/VantorelUtil.h"

#include "engine/audio/Audio.h"
#include "engine/io/FileUtils.h"
#include "shell/settings/VantorelConfiguration.h"
#include "support/GameTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

class AudioServicesTest : public GameTest {
protected:
    /// Ids are given in order, so this is the id of the first thing that a test plays.
    static constexpr int FirstId = 1;

    AudioServicesTest() {
        for (const char* file : {"menu", "level", "other", "pop.mp3"})
            dataDirectory.write(file, "never decoded, as there is no device");
        FileUtils::instance().addSearchPath(dataDirectory.path());
    }

    VantorelUtil& util = *VantorelUtil::getSharedInstance();
    Audio& audio = Audio::instance();
};

TEST_F(AudioServicesTest, SoundsPlayUnderTheirShippedNameWhileTheSwitchIsOn) {
    EXPECT_EQ(util.playSound("pop.aac"), FirstId);
    // The three results differ: an id for a started sound, -1 for an absent file and, further
    // down, 0 while sounds are switched off.
    EXPECT_EQ(util.playSound("absent.aac"), -1);
    // The ending is replaced wherever it occurs, in a folder name too.
    EXPECT_EQ(VantorelUtil::updateSoundPath("a.aac/b.aac"), "a.mp3/b.mp3");

    util.toggleSoundEnabled();
    EXPECT_EQ(util.playSound("pop.aac"), 0);
    EXPECT_THAT(playedSounds, ElementsAre("pop.mp3"));
    EXPECT_FALSE(VantorelConfiguration::isAudioEnabled("sound"));
    EXPECT_TRUE(VantorelConfiguration::isAudioEnabled("music"));
}

TEST_F(AudioServicesTest, AnotherTrackStartsAtFullVolumeOnceTheOldHasFaded) {
    util.playBackgroundMusic("menu");
    // Asking for the track that is already playing does not start it again.
    util.playBackgroundMusic("menu");
    util.playBackgroundMusicImmediate("level", false);
    runSeconds(0.25f);
    // "level" is already waiting for the fade, so this request neither hurries nor restarts it:
    // halfway through, the old track is at about 0.5 and still the only one started.
    util.playBackgroundMusic("level");
    EXPECT_NEAR(audio.getVolume(FirstId), 0.5f, 0.05f);
    EXPECT_THAT(playedSounds, ElementsAre("menu"));

    runSeconds(0.3f);
    EXPECT_FALSE(audio.isLooping(FirstId));
    EXPECT_EQ(audio.getVolume(FirstId + 1), 1);

    util.playBackgroundMusic("menu");
    runFrames(1);
    EXPECT_THAT(playedSounds, ElementsAre("menu", "level", "menu"));
}

TEST_F(AudioServicesTest, APendingChangeIsDroppedWhenTheMusicIsStoppedSwitchedOffOrChangedAgain) {
    const std::function<void()> interruptions[] = {
        [&] { util.stopBackgroundMusic(); },
        [&] { util.playBackgroundMusicImmediate("other", false); },
        [&] { util.toggleMusicEnabled("level"); },
    };
    for (const auto& interrupt : interruptions) {
        util.stopBackgroundMusic();
        util.playBackgroundMusic("menu");
        util.playBackgroundMusicImmediate("level", false);
        runSeconds(0.2f);
        interrupt();
        runSeconds(1);
    }
    // "menu" starts once in each of the three rounds, and "other" in the second alone. The waiting
    // "level" must not turn up in any of them.
    EXPECT_THAT(playedSounds, ElementsAre("menu", "menu", "other", "menu"));
    for (int id = FirstId; id <= 4; ++id)
        EXPECT_FALSE(audio.isLooping(id));

    // Switching the music back on starts the track that is passed in.
    util.toggleMusicEnabled("level");
    EXPECT_EQ(playedSounds.back(), "level");
}

TEST_F(AudioServicesTest, AChangeThatItsSceneCutShortCanBeAskedForAgain) {
    util.playBackgroundMusic("menu");
    util.playBackgroundMusicImmediate("level", false);
    // The new scene interrupts the fade. The next request has to start "level" itself, and
    // returning to the old scene must not start it a second time.
    pushScene(Scene::create());
    util.playBackgroundMusic("level");
    runFrames(1);
    controller().popScene();
    runSeconds(1);
    EXPECT_THAT(playedSounds, ElementsAre("menu", "level"));
}

TEST_F(AudioServicesTest, TheMusicDucksForAVoiceAndComesBack) {
    util.playBackgroundMusic("menu");
    for (int voice = 0; voice < 2; ++voice) {
        util.fadeOutBackgroundMusic();
        runFrames(1);
        // The first round starts near full volume. The second must stay at the ducked level, as a
        // fade restarted from the top would be heard as a jump.
        EXPECT_EQ(audio.getVolume(FirstId) > 0.9f, voice == 0) << "ducked music is not faded out again";
        runSeconds(1);
        EXPECT_NEAR(audio.getVolume(FirstId), 0.12f, 1e-4);
    }
    util.fadeInBackgroundMusic();
    runSeconds(1);
    util.fadeInBackgroundMusic();
    // After one frame the volume is still at its goal, so the repeated call has not started the
    // fade from the bottom again.
    runFrames(1);
    EXPECT_NEAR(audio.getVolume(FirstId), 0.98f, 1e-4);
}

} // namespace
