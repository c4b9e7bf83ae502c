#pragma once

#include "screens/players/SelectUserDelegate.h"
#include "shell/app/VantorelLayerBase.h"

class TabbedPanel;

/// The parents' area: a row of tabs over the view of the selected one. Every view lies behind the parental gate until
/// one gate has been passed. This edition has the support tab only.
class ParentScene : public VantorelLayerBase, public SelectUserDelegate {
public:
    static constexpr int ParentViewTag = 98766;

    static engine::RefPtr<engine::Scene> scene(bool gatePassed);
    static engine::RefPtr<engine::Scene> sceneWithSelectedIndex(const std::string& tabName, bool gatePassed);

    ParentScene(std::string tabName, bool passed);

    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "ParentScene"; }
    /// Does nothing while a gate is up.
    bool handleExitButtonClicked() override;

    void onFeedbackTabClicked(engine::Node* sender);
    void onPrintablesTabClicked(engine::Node* sender);
    void onConnectTabClicked(engine::Node* sender);
    void onRateUsInParentsSectionButtonClickedIsTouchStarted(engine::Node* sender, bool touchStarted);

    void studentSelected(StudentModel*) override { selectedTabName = currentTabName; }
    bool studentSelectionCanceled() override { return true; }
    static bool isTablet();

    // Hooks of the editions that have reports.
    void initializeStudentInformation() {}
    void onSkillFilterTabClicked(engine::Node* /*sender*/) {}
    void onReportTabClicked(engine::Node* /*sender*/) {}

private:
    using ShowTab = void (ParentScene::*)();

    void setupBackground();
    void addMenuButtons();
    void showView();
    TabbedPanel* getPanel() const;

    void showBehindGate(const char* gateKey, const char* clearedAction, const char* failedAction, ShowTab show);
    void actualShowFeedbackAfterAgeGate();
    void actualShowPrintablesAfterAgeGate();
    void actualShowContactUsAfterAgeGate();
    void replaceView(const char* tabKey, const engine::RefPtr<engine::Node>& view);

    void setTouches(bool enabled);
    void disableTouches() { setTouches(false); }
    void enableTouches() { setTouches(true); }
    void enableTabbedPanel();
    void actualEnableTabbedPanel();

    /// The area beneath the band of tabs.
    engine::Size backgroundContentSize;
    std::string selectedTabName;
    std::string currentTabName;
    bool gatePassed;
};
