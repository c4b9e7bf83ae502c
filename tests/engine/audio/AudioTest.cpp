/*
 * Checks that sounds are started, looped, paused, stopped and reported by id. A generated silent
 * file serves as the sound, and SDL's driver is chosen through the environment before the shared
 * Audio object opens its device. One group of tests runs both with and without a device and
 * expects the same answers, while another needs the device.
 */
#include "engine/audio/Audio.h"

#include "support/AssetFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace engine;
using namespace testing;

namespace {

/// A minute of silence as an 8-bit WAV file.
std::string silence() {
    constexpr std::uint32_t Rate = 11025;
    constexpr std::uint32_t Length = 60 * Rate;
    // WAV numbers are little-endian, so the lowest byte goes first.
    const auto word = [](std::uint32_t value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    // The size after "RIFF" leaves out the first 8 of the header's 44 bytes, hence 36 plus the
    // data. Two of the words pack a pair of 16-bit fields: PCM with one channel, then one byte per
    // frame with 8 bits. At one byte per frame the byte rate equals the sample rate, and 0x80 is
    // the silent middle of unsigned samples.
    return "RIFF" + word(36 + Length) + "WAVEfmt " + word(16) + word(0x0001'0001) + word(Rate) + word(Rate) +
           word(0x0008'0001) + "data" + word(Length) + std::string(Length, '\x80');
}

class AudioFixture : public Test {
protected:
    void start(bool hasDevice) {
        assets.write("tune.wav", silence());
        // Must be set before the device opens, because SDL picks its driver then. "dummy" plays
        // into nothing, while "none" names no driver, so opening fails.
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "none", 1);
        ASSERT_EQ(audio.openDevice(), hasDevice);
    }
    // The Audio object is shared between tests, so its device must not stay open for the next one.
    void TearDown() override { audio.closeDevice(); }

    support::AssetFolder assets;
    Audio& audio = Audio::instance();
};

class AudioTest : public AudioFixture, public WithParamInterface<bool> {
    void SetUp() override { start(GetParam()); }
};

class AudioDeviceTest : public AudioFixture {
    void SetUp() override { start(true); }
};

} // namespace

TEST_P(AudioTest, ControlsEachLoopByItsId) {
    const int first = audio.playLooped("tune.wav");
    const int second = audio.playLooped("tune.wav", 0.5f);
    EXPECT_EQ(first, 1);
    // A volume above the range is cut to 1.
    audio.setVolume(first, 2);
    EXPECT_EQ(audio.getVolume(first), 1);
    EXPECT_EQ(audio.getVolume(second), 0.5f);

    audio.pauseAll();
    // Starts after the pause, which applies only to the sounds that were there at the time.
    const int third = audio.playLooped("tune.wav");
    EXPECT_TRUE(audio.isPaused(first));
    EXPECT_FALSE(audio.isPaused(third));
    audio.resumeAll();
    EXPECT_FALSE(audio.isPaused(first));

    // Stopping twice, or with ids that belong to no sound, must do nothing and above all leave the
    // second loop alone.
    for (const int id : {first, first, 0, Audio::InvalidId})
        audio.stop(id);
    audio.setVolume(first, 1);
    EXPECT_FALSE(audio.isLooping(first));
    EXPECT_EQ(audio.getVolume(first), 0);
    EXPECT_TRUE(audio.isLooping(second));
}

TEST_P(AudioTest, ReportsAMissingFileAndAnnouncesOnlyWhatStarts) {
    std::vector<std::string> played;
    audio.setPlayListener([&](const Audio::Request& request) { played.push_back(request.path); });
    EXPECT_EQ(audio.play("absent.mp3"), Audio::InvalidId);
    EXPECT_FALSE(audio.isLooping(audio.play("tune.wav")));
    EXPECT_THAT(played, ElementsAre("tune.wav"));
    EXPECT_THAT(assets.takeProblems(), ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(AudioDeviceTest, ReportsADamagedFile) {
    assets.write("broken.mp3", "This is no sound at all, whatever its name says.");
    EXPECT_EQ(audio.play("broken.mp3"), Audio::InvalidId);
    EXPECT_EQ(audio.playLooped("broken.mp3"), Audio::InvalidId);
    // The two attempts are reported separately.
    EXPECT_THAT(assets.takeProblems(), ElementsAre(HasSubstr("broken.mp3"), HasSubstr("broken.mp3")));
}

TEST_F(AudioDeviceTest, AnOldIdDoesNotReachTheSoundThatTookOverItsChannel) {
    const int old = audio.play("tune.wav");
    audio.stop(old);
    const int current = audio.play("tune.wav");
    audio.setVolume(old, 0);
    audio.stop(old);
    // A stopped sound has volume 0, so 1 shows both that the new sound is still playing and that
    // the old id did not silence it.
    EXPECT_EQ(audio.getVolume(current), 1);
}

INSTANTIATE_TEST_SUITE_P(HasDevice, AudioTest, Bool());
