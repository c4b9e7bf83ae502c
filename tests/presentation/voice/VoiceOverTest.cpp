#include "engine/audio/Audio.h"
#include "engine/io/FileUtils.h"
#include "presentation/voice/VoiceCounter.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelUtil.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VoiceOverTest : public GameTest {
protected:
    VoiceOverTest() {
        FileUtils::instance().addSearchPath(overrides.path(), FileUtils::Priority::First);
        for (const char* sound : {"voiceOver/Pause.mp3", "numbers/12-2.mp3", "music.mp3"})
            overrides.write(std::string("Assets/audio/sounds/") + sound, "never decoded without an audio device");
        // The table is keyed by .aac names while the files played are .mp3. The text "x" in place
        // of a number is deliberate: it must read as a duration of 0.
        writeDurations("Assets",
                       R"({"./voiceOver/Pause.aac": 1.2, "./numbers/12-2.aac": 0.5, "./numbers/1-2.aac": "x"})");
    }

    void writeDurations(const std::string& assets, const std::string& json) {
        overrides.write(assets + "/audio/sounds/duration.json", json);
    }

    static VoiceOverFactory& voice() { return *VoiceOverFactory::getSharedInstance(); }

    /// The volume of the music, which is the first sound of each test that starts it.
    static float musicVolume() { return Audio::instance().getVolume(1); }

    void startMusic() {
        VantorelUtil::getSharedInstance()->playBackgroundMusic("Assets/audio/sounds/music.mp3");
        // The music itself is recorded as a played sound, so it is removed to leave only voice
        // lines in the list.
        playedSounds.clear();
    }

    TemporaryDirectory overrides;
};

TEST_F(VoiceOverTest, NumbersAndOtherLinesHaveTheirOwnFolders) {
    // Only a name made up wholly of digits goes to the numbers folder with its "-2" ending; a sign
    // or a letter makes it an ordinary line. A duration of 0 stands both for a line the table
    // lacks and for "1", whose entry is not a number.
    const std::tuple<const char*, const char*, float> cases[] = {{"12", "numbers/12-2.aac", 0.5f},
                                                                 {"Pause", "voiceOver/Pause.aac", 1.2f},
                                                                 {"1", "numbers/1-2.aac", 0},
                                                                 {"-3", "voiceOver/-3.aac", 0},
                                                                 {"3a", "voiceOver/3a.aac", 0}};
    for (const auto& [name, file, duration] : cases) {
        const VoiceOverDetail line = voice().getSoundFilename(name);
        EXPECT_EQ(line.file, std::string("Assets/audio/sounds/") + file);
        EXPECT_EQ(line.duration, duration) << name;
    }
}

TEST_F(VoiceOverTest, LinesFollowEachOtherWhileTheMusicIsDown) {
    startMusic();
    const auto lines = voice().getVoiceOver({"Pause", "12"});
    // The total is 1.2 for "Pause" plus 0.5 for "12".
    EXPECT_FLOAT_EQ(lines->getTotalDuration(), 1.7f);
    lines->play();

    // Playback does not begin at once: nothing has sounded after 0.1 seconds, and after 1.3 only
    // the first line has.
    runSeconds(0.1f);
    EXPECT_THAT(playedSounds, IsEmpty());
    runSeconds(1.2f);
    EXPECT_THAT(playedSounds, ElementsAre("Assets/audio/sounds/voiceOver/Pause.mp3"));
    // The total covers what is still to come, so it has dropped from 1.7 to the 0.5 of the second
    // line.
    EXPECT_FLOAT_EQ(lines->getTotalDuration(), 0.5f);
    EXPECT_LT(musicVolume(), 0.2f);
    runSeconds(0.5f);
    EXPECT_EQ(playedSounds.size(), 2u);
    EXPECT_TRUE(voice().isPlaying());

    // After 2.5 seconds in all, both lines are over. The voice-over has then removed itself from
    // its parent and let the music rise again.
    runSeconds(0.7f);
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_EQ(lines->getParent(), nullptr);
    EXPECT_GT(musicVolume(), 0.9f);
}

TEST_F(VoiceOverTest, ANewVoiceOverSilencesTheOldButAPoliteOneIsDropped) {
    const auto first = voice().playVoiceOverIfNonePlaying({"Pause"});
    EXPECT_FALSE(voice().playVoiceOverIfNonePlaying({"1"}));
    voice().getVoiceOver({"12"})->play();
    // A replaced voice-over stays silent even if someone who still holds it plays it again, so
    // "12" is the only line heard.
    first->play();
    runSeconds(2);
    EXPECT_THAT(playedSounds, ElementsAre("Assets/audio/sounds/numbers/12-2.mp3"));
}

TEST_F(VoiceOverTest, ANumberTooLargeToHaveALineIsSpokenInParts) {
    // A part that would be zero is left out: 1000 has nothing after "thousand", while 2347 splits
    // into 2, thousand, 300 and 47.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"147", {"147"}},
        {"201", {"200", "1"}},
        {"500", {"500"}},
        {"1000", {"1", "thousand"}},
        {"2347", {"2", "thousand", "300", "47"}},
    };
    for (const auto& [number, parts] : cases) {
        std::vector<std::string> files;
        // The expected paths take the same route as the played ones, including the change of
        // extension made by updateSoundPath.
        for (const auto& part : parts)
            files.push_back(VantorelUtil::updateSoundPath(voice().getSoundFilename(part).file));
        playedSounds.clear();
        voice().getVoiceOver({number})->play();
        runSeconds(1);
        EXPECT_EQ(playedSounds, files) << number;
    }
    EXPECT_THAT(assetProblems, IsEmpty());
}

TEST_F(VoiceOverTest, LeavingTheSceneEndsIt) {
    voice().getVoiceOver({"Pause"})->play();
    pushScene(Scene::create());
    EXPECT_FALSE(voice().isPlaying());
    // Coming back to the scene must not resume the line that was cut off.
    controller().popScene();
    runSeconds(2);
    EXPECT_THAT(playedSounds, IsEmpty());
}

TEST_F(VoiceOverTest, ALanguagesDurationsApplyAfterDestroy) {
    writeDurations("Assets.fr", R"({"./voiceOver/Pause.aac": 2, "./voiceOver/Extra.aac": 3})");
    EXPECT_EQ(voice().getSoundFilename("Pause").duration, 1.2f);
    LocalizationSetLanguage("fr");
    // The durations read for the first language stay with the factory, so the new table counts
    // only once a new instance exists. voice() asks for the instance on each call and therefore
    // never returns the destroyed one.
    VoiceOverFactory::destroy();
    EXPECT_FLOAT_EQ(voice().getSoundFilename("Pause").duration, 2.1f);
    // The French table has no "12", so the 0.5 of the base table still applies. "Extra" is only in
    // the French table and gets 0.
    EXPECT_EQ(voice().getSoundFilename("12").duration, 0.5f);
    EXPECT_EQ(voice().getSoundFilename("Extra").duration, 0);
}

TEST_F(VoiceOverTest, ADamagedDurationsFileIsReportedAndLeavesTheLinesPlayable) {
    writeDurations("Assets", "[1, 2");
    voice().getVoiceOver({"Pause", "12"})->play();
    // Without durations the second line does not wait the usual 1.2 seconds for the first, so both
    // have started by now.
    runSeconds(0.3f);
    EXPECT_EQ(playedSounds.size(), 2u);
    EXPECT_THAT(assetProblems, ElementsAre(testing::HasSubstr("duration.json")));
}

TEST_F(VoiceOverTest, AComplaintIsSpokenOnEveryThirdAttemptFourTimesUntilThePowerUpsChange) {
    const auto counter = VoiceCounter::create();
    const auto spokenAttempts = [&](int attempts) {
        std::vector<int> spoken;
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            counter->playOutOfScissors();
            if (voice().isPlaying())
                spoken.push_back(attempt);
            // Stopping here makes the next isPlaying() answer for that attempt alone.
            voice().stopVoiceOver(false);
        }
        return spoken;
    };
    // Attempt 13 would be next in the rhythm of three, but the four spoken complaints are used up
    // by then.
    EXPECT_THAT(spokenAttempts(14), ElementsAre(1, 4, 7, 10));
    EXPECT_EQ(counter->getOutOfGlueCount(), 0);

    // With no object there is nothing to say, yet the attempt is still counted.
    counter->playFrozenWeightNotRemovable(nullptr);
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_EQ(counter->getFrozenWeight(), 1);

    // This notification sets the counts back, so the very next attempt is spoken again.
    VantorelUtil::postNotification("power_up_count_updated");
    EXPECT_EQ(counter->getFrozenWeight(), 0);
    EXPECT_THAT(spokenAttempts(2), ElementsAre(1));
}

} // namespace
