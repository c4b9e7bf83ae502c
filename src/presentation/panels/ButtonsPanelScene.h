#pragma once

#include "engine/ui/Widget.h"
#include "shell/app/VantorelLayerBase.h"

struct PanelButton;

enum class ButtonsPanelMode { PauseMenu, HomeSettings };

/// Where a button goes, given a reference button.
enum class ButtonsPanelDirection { TopCentre, Left, Right, Below, Centre, BottomLeft, BottomRight };

/// The pause menu of a level and the settings panel of Home. It decides nothing: each button calls a selector that
/// the creator gave to one of the set-up functions.
class ButtonsPanelScene : public VantorelLayerBase {
public:
    /// Gets the button.
    using Selector = std::function<void(engine::Node* sender)>;

    struct Selectors {
        Selector resume{};
        Selector quit{};
        Selector restart{};
        Selector sound{};
        Selector music{};
        Selector hints{};
        Selector rateUs{};
        Selector language{};
    };

    static engine::RefPtr<ButtonsPanelScene> create();

    /// The target is not kept alive, and nothing is called once it is gone: selectors may capture its plain `this`.
    void setupForPauseMenu(Selectors newSelectors, engine::RefCounted* newTarget);
    /// The hand button closes this panel through the screen base, without the quit selector.
    void setupForHome(Selectors newSelectors, engine::RefCounted* newTarget);

    void
    setupQuitSelectorRestartSelectorSoundSelectorMusicSelectorHintsSelectorCreditSelectorRateUsSelectorTargetPanelMode(
        Selectors newSelectors, engine::RefCounted* newTarget, ButtonsPanelMode mode);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "ButtonsPanelScene"; }

    // The buttons are built when the panel enters the scene, so set these before.
    const Selectors& getSelectors() const { return selectors; }
    void setSelectors(Selectors value) { selectors = std::move(value); }
    engine::RefCounted* getTarget() const { return target.get(); }
    void setTarget(engine::RefCounted* value) { target = value; }
    ButtonsPanelMode getPanelMode() const { return panelMode; }
    void setPanelMode(ButtonsPanelMode value) { panelMode = value; }

    bool isLanguagePanelShown() const;
    /// Shows the flags in place of the buttons.
    void showLanguagePanel();
    /// Brings the buttons back, with captions in the language that may just have been chosen.
    void hideLanguagePanel();
    /// Does what a tap on the language button does, if the panel has one.
    void languageSelectorWrapped();

    engine::Vec2 getPositionForWithReferenceWithDirection(const engine::Node& button, const engine::Node* reference,
                                                          ButtonsPanelDirection direction) const;

private:
    void addPauseMenuButtons();
    void addHomeSettingsButtons();
    engine::Button& createControlButtonFileNamePrefixSelWithReferenceAndDirectionWithTextWithMenu(
        const PanelButton& plan, const Selector& selector, const engine::Node* reference,
        ButtonsPanelDirection direction);
    engine::Button& createToggleButtonFileNamePrefixIsEnabledSelWithReferenceAndDirectionWithTextSelWrappedWithMenu(
        const PanelButton& plan, bool isEnabled, engine::Widget::ClickCallback wrapper, const engine::Node* reference,
        ButtonsPanelDirection direction);
    engine::Button& addMusicToggle(const engine::Node* reference, ButtonsPanelDirection direction);
    engine::Button& addSoundToggle(const engine::Node* reference, ButtonsPanelDirection direction);
    void addButton(const engine::RefPtr<engine::Button>& button, const PanelButton& plan, const engine::Node* reference,
                   ButtonsPanelDirection direction);
    void moveButton(engine::Button& button, engine::Vec2 position, float captionDrop);
    void musicSelectorWrapped();
    void soundSelectorWrapped();
    void performWrappedSelectorSel(int toggleTag, const Selector& selector, bool wasEnabled);
    void perform(const Selector& selector, engine::Node& sender) const;

    Selectors selectors;
    engine::WeakPtr<engine::RefCounted> target;
    ButtonsPanelMode panelMode = ButtonsPanelMode::PauseMenu;
    engine::RefPtr<engine::Node> container;
};
