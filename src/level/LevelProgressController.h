#pragma once

#include "engine/scene/Scene.h"

class StudentLevelModel;

/// The one way in which a level is started.
class LevelProgressController {
public:
    /// A scene with a fresh attempt at the record's level, which becomes the student's current one. The level is
    /// built when the scene runs.
    ///
    /// Null, after an alert and with nothing recorded, for a level of an unknown type.
    static engine::RefPtr<engine::Scene> buildLevel(StudentLevelModel* record);

    /// buildLevel() of the level after the logged-in student's current one; null after the last. The flag changes
    /// nothing.
    static engine::RefPtr<engine::Scene> getNextLevel(bool = false);
};
