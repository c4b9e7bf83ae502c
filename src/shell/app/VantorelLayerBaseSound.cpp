// A screen's music and sound.

#include "shell/app/VantorelLayerBase.h"

#include "shell/edition/AppDetails.h"
#include "shell/settings/Session.h"
#include "shell/util/VantorelUtil.h"

namespace {

struct Tracks {
    const char* intro;
    const char* home;
};

// Editions other than the two tested get the last pair. Its names end in .aac, which trackPath()
// turns into .mp3 through updateSoundPath().
Tracks tracksOfEdition() {
    if (AppDetails::isPivotPuzzleApp())
        return {"06 - Quibbleton Game Pack II - The Enchanted Mansion.mp3",
                "01 - Quibbleton Game Pack II - Strange Land 2.mp3"};
    if (AppDetails::isSumLanternApp())
        return {"03 - Quibbleton Game Pack II - The Jungle.mp3", "05 - Quibbleton Game Pack I - The Market.mp3"};
    return {"04 - Quibbleton Game Pack I - Second level.aac", "01 - Quibbleton Game Pack I - The Mystery.aac"};
}

std::string trackPath(const std::string& file) {
    return VantorelUtil::updateSoundPath("Game-Assets/audio/music/background/" + file);
}

VantorelUtil& util() {
    return *VantorelUtil::getSharedInstance();
}

} // namespace

void VantorelLayerBase::onSoundClicked(engine::Node*) {
    util().playBleep();
    util().toggleSoundEnabled();
}

// Hands over the track that the Session remembers, so that switching music on can start the track
// this screen asked for.
void VantorelLayerBase::onMusicClicked(engine::Node*) {
    util().playBleep();
    util().toggleMusicEnabled(Session::getSharedInstance()->getBackgroundMusic());
}

void VantorelLayerBase::refreshAudioSettings() {
    util().refreshAudioSettings();
}

int VantorelLayerBase::playSound(const std::string& name) {
    return util().playSound(name);
}

void VantorelLayerBase::playBackgroundMusic(const std::optional<std::string>& track) {
    playBackgroundMusicImmediate(track, false);
}

void VantorelLayerBase::playBackgroundMusicImmediate(const std::optional<std::string>& track, bool immediate) {
    // Recorded before playing, and also while music is off, when the call below does nothing. That
    // is how onMusicClicked() can start the right track later. Having no track is recorded too,
    // and stops the music.
    Session::getSharedInstance()->setBackgroundMusic(track);
    util().playBackgroundMusicImmediate(track.value_or(""), immediate);
}

// Leaves the track in the Session, so switching music off and on can bring it back.
void VantorelLayerBase::stopBackgroundMusic() {
    util().stopBackgroundMusic();
}

// Goes further than stopBackgroundMusic(): it also clears the remembered track, so a later switch
// of the music setting finds none to start.
void VantorelLayerBase::shufflePlayBackgroundMusic() {
    stopBackgroundMusic();
    playBackgroundMusic(std::nullopt);
}

void VantorelLayerBase::playIntroMusic() {
    playBackgroundMusic(trackPath(tracksOfEdition().intro));
}

void VantorelLayerBase::playHomeMusic() {
    playBackgroundMusic(trackPath(tracksOfEdition().home));
}
