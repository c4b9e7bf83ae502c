#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Scene;
class Sprite;
class TouchListener;
} // namespace engine

class BaseParentalGateScene;
class IconWithText;

/// How a background picture meets the window.
enum class BackgroundMode { Unscaled = 1, Cover = 2, Stretch = 3, Fit = 4, FitWidth = 5 };

/// Something that only a grown-up may do.
struct GatedAction {
    /// One of SharedConstants::Gate.
    std::string key;
    /// What the tracker is told of either outcome; nothing without a category.
    std::string trackerCategory{};
    std::string clearedAction{};
    std::string failedAction{};
    /// Called only while the screen that asked is alive, so they may capture its plain `this`.
    std::function<void()> onCleared{};
    std::function<void()> onFailed{};
};

/// The base of every screen, panel and level layer: the standard buttons and what they do, a touch listener, a
/// background, popups, the parental gate and music.
///
/// Leaving the running scene, even by being covered, switches its touches off and stops its actions and timers.
class VantorelLayerBase : public engine::Node {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    virtual std::string className() const { return "VantorelLayerBase"; }

    /// The window, with its longer side as the width.
    engine::Size getSzWin() const { return winSize; }
    engine::Size contentSize() const { return winSize; }
    int topOverhead() const;
    int bottomOverhead() const;

    // Touch

    /// While on, the three hooks below get the touches that no widget has swallowed.
    virtual void setUserInteractionEnabled(bool enabled);
    bool getUserInteractionEnabled() const { return userInteractionEnabled; }
    /// Answers whether the layer claims the touch.
    virtual bool touchBeganWithEvent(const engine::Touch&) { return false; }
    virtual void touchMovedWithEvent(const engine::Touch&) {}
    virtual void touchEndedWithEvent(const engine::Touch&) {}
    /// Switches off every layer, icon button and engine button from `node` down, and remembers those that were on.
    void disableTouches(engine::Node* node);
    void reEnableDisabledTouches();
    virtual void setMinimumTouchSizeForTo(engine::Node* /*node*/, float /*size*/) {}

    // Background and standard buttons. Those named "setup" or "add" also add what they make to the layer.

    engine::Sprite* getBackground() const { return background.get(); }
    void setBackground(engine::RefPtr<engine::Sprite> sprite);
    void setupBackgroundMode(const std::string& path, BackgroundMode mode);
    /// Shows the background in place of the one before.
    virtual void addBackground();

    engine::RefPtr<engine::Button> createPauseButton();
    engine::Button* setupPauseButton();
    /// The hand button is the arrow in the top-left corner that leaves a screen.
    engine::RefPtr<engine::Button> createHandButton();
    engine::Button* setupHandButton();
    void addBackButton();
    void addExitButton(engine::Vec2 position);
    IconWithText* setupOkButton(engine::Vec2 position);
    /// The pause button, or null.
    engine::Node* getExitButton() const;
    engine::Node* getBackButton() const;
    /// Fades the pause button away.
    void hideHomeButton();
    /// The scale, at most 1, at which the button's label takes nine tenths of its icon's width.
    static float computeLabelScale(const IconWithText* button);

    void createActivityIndicator();
    void removeActivityIndicator();

    // What the buttons do. A sender may be null. Those that take a phase act on Began only.

    virtual void onPauseClicked(engine::Node* sender, engine::TouchPhase phase);
    virtual void onResumeClicked(engine::Node* sender);
    virtual void onRestartClicked(engine::Node* sender);
    virtual void onQuitClicked(engine::Node* sender, engine::TouchPhase phase);
    virtual void onQuitClickedRef(engine::Node* sender);
    /// Closes the language panel if it shows, and else leaves the running scene.
    virtual void onQuitClickedCallback();
    /// Unless isExitButtonHandled(), removes this layer and pops its scene.
    virtual bool handleExitButtonClicked();
    void handleExitButtonClickedCallback() { VantorelLayerBase::handleExitButtonClicked(); }
    void onSoundClicked(engine::Node* sender);
    void onMusicClicked(engine::Node* sender);
    void onHintsClicked(engine::Node* sender);
    void onLanguageClicked(engine::Node* sender);

    // Popups

    /// Dims the window beneath `contents`, which stay where the caller put them. A touch on the mask is _helpOk_().
    void pinPopupContents2BackgroundButtonPosition(const Children& contents);
    /// Closes the popup.
    virtual void _helpOk_(engine::Node* sender, engine::TouchPhase phase);
    /// The OK button was tapped.
    virtual void _dismissButtonClicked_() {}
    /// For a screen that wires the OK button's toggle selector.
    virtual void _dismissButtonClicked_2(bool /*touchStarted*/) {}
    const Children& getPopupCtrls() const { return popupCtrls; }
    void setPopupCtrls(Children nodes) { popupCtrls = std::move(nodes); }

    // Parental gate and store

    /// Puts the gate over the running scene, unless one is there. This layer's touches are off until it is answered;
    /// then the tracker is told, onParentGateFinished() runs, and last the action's callback.
    void showParentalGate(GatedAction action);
    virtual void onBeginShowParentalGate() { setUserInteractionEnabled(false); }
    virtual void onParentGateFinished(BaseParentalGateScene*) { setUserInteractionEnabled(true); }
    /// Opens the app's store page. `action` is for the tracker.
    void showStoreDialog(const std::string& action, bool skipGate);
    /// Asks for a review. Whatever the answer, `selector` runs afterwards if `target` is still alive.
    void showRatingPromptWithSelector(engine::RefCounted* target, std::function<void()> selector);
    void takeThemToAppStore();
    void takeThemToAppStoreForApp(const std::string& appId);

    // Sound. No track means silence.

    int playSound(const std::string& name);
    void playBackgroundMusic(const std::optional<std::string>& track);
    void playBackgroundMusicImmediate(const std::optional<std::string>& track, bool immediate);
    void stopBackgroundMusic();
    void shufflePlayBackgroundMusic();
    void playIntroMusic();
    void playHomeMusic();
    void refreshAudioSettings();

    /// The delay is an action of the layer, so leaving the scene cancels the call.
    void performSelectorWithObjectAfterDelay(std::function<void()> selector, float delay);
    void performSelectorWithObjectAfterDelay(std::function<void(engine::RefCounted*)> selector,
                                             engine::RefPtr<engine::RefCounted> object, float delay);

    // Effects

    void updateEffectEnabled(bool enabled);
    bool getIsEffectEnabled() const { return isEffectEnabled; }
    void setIsEffectEnabled(bool enabled) { isEffectEnabled = enabled; }
    bool getIsEffectFlagDirty() const { return isEffectFlagDirty; }
    void setIsEffectFlagDirty(bool dirty) { isEffectFlagDirty = dirty; }
    virtual Children getNonChildNodesToEnableDisableEffects() const { return {}; }

    // Further hooks

    virtual bool shouldPauseImmediately() const { return true; }
    /// Runs just before the pause menu opens.
    virtual void removeUIViewControls() {}
    /// A screen that closes itself in its own way does so here and answers true.
    virtual bool isExitButtonHandled() { return false; }
    virtual void quitClickedOnRootScene() {}
    virtual void toggleMusicStatus(engine::Node* /*sender*/, engine::TouchPhase) {}
    virtual engine::RefPtr<engine::Scene> getRestartScene() { return nullptr; }
    virtual bool initGameSender(bool /*firstTime*/, engine::Node* /*sender*/) { return true; }
    bool __callGameInit4FirstTime() { return initGameSender(true, nullptr); }
    /// The picture of the hand button.
    virtual engine::RefPtr<engine::Button> intantiateBackButton() const;

protected:
    /// The step of init() that takes the window's size.
    virtual void __init();
    void onActualPauseClicked();
    /// Takes the level out of the running scene, if it holds one.
    static void removeGameLayer();
    /// Whether quitting from this layer ends the music, as it does in a level.
    virtual bool stopsMusicOnQuit() const { return false; }

    engine::Size winSize;

private:
    static void leaveRunningScene();
    void removeListenerIfAlreadyRegistered();

    engine::RefPtr<engine::TouchListener> touchListener;
    engine::RefPtr<engine::Sprite> background;
    /// Weak, because a layer that switches off its parent's subtree may find itself and its ancestors in it.
    std::vector<engine::WeakPtr<engine::Node>> disabledTouchNodes;
    Children popupCtrls;
    bool userInteractionEnabled = false;
    bool isEffectEnabled = false;
    bool isEffectFlagDirty = false;
};
