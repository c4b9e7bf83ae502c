#pragma once

#include "presentation/widgets/IconWithText.h"
#include "screens/players/SelectUserDelegate.h"
#include "shell/app/VantorelLayerBase.h"

class Zupo;

/// The main menu and the root of the scene stack. It sees to it that a student exists and is logged in.
/// It is built anew each time it enters the scene.
class Home : public VantorelLayerBase, public SelectUserDelegate {
public:
    static engine::RefPtr<Home> create();
    /// With `fadeIn` the buttons appear slowly, the first time.
    static engine::RefPtr<engine::Scene> scene(bool fadeIn = false);

    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "Home"; }

    void studentSelected(StudentModel* student) override;
    bool studentSelectionCanceled() override { return true; }

    Zupo* getZupo() const { return zupo.get(); }
    /// Whether the student last chosen in the player popup was created there.
    bool isNewStudent() const { return newStudent; }
    static std::string getDisplayStudentName(const std::string& name);

private:
    static constexpr int WelcomeLabelTag = 11111;

    // What it shows (HomeLayout.cpp). `corner` is the place of the top-right button, which the others line up with.

    void setupBackground();
    engine::Vec2 getLandPosition() const;
    void buildZupoAnimations(engine::Vec2 landPosition);
    void addTitle(engine::Vec2 corner);
    void addWelcomeLabel(const StudentModel& student);
    engine::Vec2 addSelectPlayerImage();
    void addReportsImageWithReference(engine::Vec2 corner);
    void addPrivacyPolicyLink(engine::Vec2 corner);
    void addSetting(engine::Vec2 corner);
    IconWithText* addCornerButton(const std::string& icon, engine::Vec2 place, int buttonTag,
                                  void (Home::*handler)(bool));
    void addModeButtons() { layoutButtons(addStoryAppModeIcons()); }
    std::vector<IconWithText*> addStoryAppModeIcons();
    IconWithText* addModeButtonWithIconAndTouchSelectorTag(const std::string& icon, void (Home::*handler)(),
                                                           int buttonTag);
    void layoutButtons(const std::vector<IconWithText*>& buttons) const;
    /// For one to four icons.
    std::vector<engine::Vec2> getPositionsForIconCount(std::size_t count) const;
    IconWithText* createIcon(const std::string& icon, engine::Vec2 place, int iconTag, float width, int z);
    void updateOpacityIfRequiredForWithLabelOpacityWithIconOpacity(IconWithText& button, float label, float icon) const;
    void updateOpacityIfRequiredForWithOpacity(engine::Node& node, float fraction) const;
    void resetFadeInDuration() { fadeInDuration = 0; }

    // What it does (Home.cpp)

    void onAfterSettingsRefreshed();
    void onActiveUserUpdated();
    void addWelcomeLabelOrPromptNewUser();

    void storyMode();
    static void startStoryMode();
    void selectUserPopupIsTouchStarted(bool touchStarted);
    void selectUserPopup();
    void showReportsIsTouchStarted(bool touchStarted);
    void onPrivacyPolicyButtonClicked();
    void onSettingsButtonClickedIsTouchStarted(bool touchStarted);
    void onActualSettingsButtonClicked();
    void closeSettings();
    void onRateUsClicked();
    static void removeButtonsPanel();

    engine::RefPtr<Zupo> zupo;
    float fadeInDuration = 0;
    bool newStudent = false;
};
