#pragma once

#include "screens/PagedScreen.h"

class StudentLevelModel;

/// The logged-in student's levels as numbered tiles, named "level_1" and so on. A tap on one that has been reached
/// starts it. The tiles are read from the store each time the picker enters the scene.
class LevelPickerScene : public PagedScreen {
public:
    static engine::RefPtr<LevelPickerScene> create();
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "LevelPickerScene"; }
    void onQuitClicked(engine::Node* sender, engine::TouchPhase phase) override;

private:
    void addPopupBackground(int z);
    void addLevels();
    void removeLevels() { removePages(); }
    engine::RefPtr<CustomUIButton> createTile(StudentLevelModel& level, int index);
    static std::string getLevelBackgroundImageColor(const StudentLevelModel& level);
    static void addStars(CustomUIButton& tile, const StudentLevelModel& level);
    void markAsCurrent(const engine::RefPtr<CustomUIButton>& tile);
    void handleLevelSelected(CustomUIButton& tile);

    void actualScrollToPercentage(float percent, float seconds) override;
    void updateBackgroundTheme(float seconds);
    void showThemeOfCurrentPage();
    void onActualQuit() override;

    int levelsPerPage = 0;
};
