#pragma once

#include "screens/launch/AppStrategy.h"

/// Every level can be played, in order, and the game opens on Home unless a language has to be fetched first.
class FullAppStrategy : public AppStrategy {
public:
    bool isSkillToggleAllowed() const override { return true; }
    engine::RefPtr<StudentLevelModel> findNextLevelFor(int studentId) const override;
    engine::RefPtr<engine::Scene> getLaunchScreen(const std::string& source) const override;
    engine::RefPtr<engine::Scene> getHomeScreen() const override;
};
