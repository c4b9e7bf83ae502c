#pragma once

#include "engine/core/RefPtr.h"

#include <string>

namespace engine {
class Scene;
}

class StudentLevelModel;

/// Decides which scene comes first, which is home, and which level comes next.
class AppStrategy : public engine::RefCounted {
public:
    virtual bool isSkillToggleAllowed() const = 0;
    /// Opens the level after the student's current one. Null after the last.
    virtual engine::RefPtr<StudentLevelModel> findNextLevelFor(int studentId) const = 0;
    /// `source` tells the analytics who asked.
    virtual engine::RefPtr<engine::Scene> getLaunchScreen(const std::string& source) const = 0;
    virtual engine::RefPtr<engine::Scene> getHomeScreen() const = 0;
};
