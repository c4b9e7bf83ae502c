#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "shell/audio/BackgroundMusic.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class CheckBox;
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

/// The services that every part of the game shares. Only audio and the rating prompt have state; the rest is static.
/// Main thread only, but for postNotification().
class VantorelUtil {
public:
    static VantorelUtil* getSharedInstance();

    // Audio (audio/VantorelUtilAudio.cpp). An empty track means none.

    /// Reads both switches from the settings again.
    void refreshAudioSettings();
    bool isMusicEnabled() const { return musicEnabled; }
    bool isSoundEnabled() const { return soundEnabled; }
    bool isSoundAndSwitchEnabled() const { return isSoundEnabled(); }
    void toggleSoundEnabled();
    void toggleMusicEnabled(const std::string& track);

    /// Plays the current language's variant of the file. Answers its id, 0 when sound is off, -1 when it cannot play.
    int playSound(const std::string& path);
    /// Always at full volume: this platform applies none of the three.
    int playSoundVolumePitchPan(const std::string& path, float volume, float pitch, float pan);
    int playBleep();
    void stopSound(int id);
    /// Sounds are named ".aac" in code and shipped as ".mp3".
    static std::string updateSoundPath(std::string path);
    static float getDuration(const std::string& /*track*/) { return 0; }

    /// Plays the track or stops the music, as the switch says.
    void backgroundMusicEnabled(const std::string& track);
    void playBackgroundMusic(const std::string& track) { playBackgroundMusicImmediate(track, true); }
    void playBackgroundMusicImmediate(const std::string& track, bool immediate);
    void stopBackgroundMusic();
    /// These two pause and resume every sound, not just the music.
    void pauseBackgroundMusic();
    void unPauseBackgroundMusic();
    void fadeOutBackgroundMusic();
    void fadeInBackgroundMusic();
    void endAudioSession();

    // Sizes and the device

    static constexpr int _screenUnit() { return 100; }
    static constexpr int unitToPixelSize(float units) { return static_cast<int>(_screenUnit() * units); }
    /// Always even.
    static constexpr int unitToFontSize(float units) { return unitToPixelSize(units) / 2 * 2; }
    static constexpr int contentSize2pixels(int size) { return size; }
    static constexpr int pixelToContentSize(int pixels) { return pixels; }
    static bool isTablet();
    static float getOutlineMultiplicationFactor();
    static engine::Vec2 fromSceneToViewCoordinates(engine::Vec2 point);

    // Texts and numbers (VantorelUtilText.cpp)

    /// Digits and nothing else.
    static bool isInteger(const std::string& text);
    /// Without the sign; 0 has no digits.
    static int lengthOfInteger(int value);
    /// All the text's digits as one number, negative when the text begins with "-", and held to the range of an int.
    static int extractIntegerFromString(const std::string& text);
    /// Keeps empty pieces, so there is always at least one.
    static std::vector<std::string> convertCSVStringToArray(const std::string& text);
    /// "Level12" gives "Level" and 12. Nothing unless the text ends in a digit, and nothing for a fraction.
    static std::optional<std::pair<std::string, int>> splitStringIntoTextAndNumber(const std::string& text);
    static std::optional<std::string> extractStringFrom(const std::string& text);
    static std::optional<int> extractNumberFrom(const std::string& text);
    /// A text of more than `length` bytes is cut and ends in "...".
    static std::string trimToLength(const std::string& text, int length);
    static int formattedDouble(double value);
    static std::string formattedDoubleString(double value);
    static std::string timeLeftInMinutes(int seconds);
    static std::string wrap_timestamp(const std::string& text);

    // Effects (VantorelUtilEffects.cpp). Each adds a particle system that emits over `size` and leaves when it is done,
    // and answers it. A node has one effect at a time: while that is active it is the answer. Null for a null node.

    using Effect = engine::ParticleSystem;
    static Effect* applyEffect(engine::Node* node, engine::Size size, engine::Vec2 position, const std::string& base,
                               int z = 1);
    static Effect* applyMagicalAuraEffect(engine::Node* node, engine::Size size, engine::Vec2 position);
    static Effect* applyDragEffect(engine::Node* node, engine::Size size, engine::Vec2 position, bool big);
    static Effect* applyStarsEffect(engine::Node* node, engine::Size size, engine::Vec2 position, bool shortForm);
    static Effect* applySticksEffect(engine::Node* node, engine::Size size, engine::Vec2 position);
    static Effect* applyWaterBurstingEffect(engine::Node* node, engine::Size size, engine::Vec2 position);
    static Effect* applyFireBurningEffect(engine::Node* node, engine::Size size, engine::Vec2 position);
    static Effect* applyBurningWoodEffect(engine::Node* node, engine::Size size, engine::Vec2 position);
    static Effect* getEffectOnNode(const engine::Node* node);

    /// Takes half of `seconds` and ends at the angle it began with.
    static engine::RefPtr<engine::Action> buildShakeSequence(float seconds);
    static engine::RefPtr<engine::Action> buildInflateDeflateSequence(float seconds);
    static engine::RefPtr<engine::Action> buildHighlightAnimation(float brightenSeconds, float dimSeconds);

    // Nodes, calls and notifications

    /// Stretched to the window, whatever the rectangle.
    static engine::RefPtr<engine::Sprite> getFrostedBackgroundSprite(const engine::Rect& = {});
    static engine::RefPtr<engine::CheckBox> createCheckBox();
    static std::string getLayerKey();
    /// The child arrives at z 100, whatever `z` says.
    static void moveChildFromToTagZ(engine::Node* from, engine::Node* to, int tag, int z);

    /// Calls `selector` after the delay, by an action of `node`, which keeps `target` and `object` alive until then.
    /// Nothing happens without a node or a target. The object may be null.
    static void performSelectorWithObjectAfterDelay(std::function<void(engine::RefCounted*)> selector,
                                                    engine::RefPtr<engine::RefCounted> object, float delay,
                                                    engine::Node* node, engine::RefCounted* target);
    static void performSelectorWithObjectAfterDelay(std::function<void()> selector, float delay, engine::Node* node,
                                                    engine::RefCounted* target);

    /// Posts at once on the main thread, and through its queue from any other.
    static void postNotification(const std::string& name, engine::RefPtr<engine::RefCounted> object = nullptr);

    // The store (VantorelUtilStore.cpp)

    static void takeThemToAppStore();
    static void takeThemToAppStoreForApp(const std::string& packageId);
    /// Asks for a rating, at most once in a run, and calls `selector` afterwards.
    void showRatingPromptWithSelector(engine::RefCounted* target, std::function<void()> selector);
    static std::string getAppName();
    static std::string getAppIOSIdentifier();

    // Files

    /// Copies an asset in a later pass of the main thread's queue.
    static void copy_file(const std::string& source, const std::string& destination);

    // Hooks that other platforms fill.

    static std::string convertWebpToPngPath(const std::string& path) { return path; }
    static std::string convertAssetToDocumentsPathWithExtension(const std::string& path, const std::string&) {
        return path;
    }
    static std::string convertRelativeWebpToPngPathWithFullPath(const std::string&, const std::string&) { return {}; }
    static std::string getDocumentsDirectoryPathFor(const std::string&) { return {}; }
    static std::string getFullPathForFileWithResolution(const std::string&) { return {}; }
    static void redirectToSourceAppIfExist() {}
    static void removeOverlayEffectFrom(engine::Node*) {}
    static void invokeWithTargetAndSelectorAndReturnValue(engine::RefCounted*, const std::function<void()>&, int) {}

private:
    VantorelUtil() { refreshAudioSettings(); }

    bool soundEnabled = true;
    bool musicEnabled = true;
    BackgroundMusic music;
    bool ratingPromptShown = false;
};

class VantorelLogger {
public:
    static std::string wrap_timestamp(const std::string& text) { return VantorelUtil::wrap_timestamp(text); }
};
