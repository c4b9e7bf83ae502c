#pragma once

#include "engine/scene/Node.h"

#include <optional>

class GradeModel;

/// The row of six school grades, one of which is selected. Every click posts "studentGradeChanged" with the grade's id.
class GradeView : public engine::Node {
public:
    static constexpr int GradeButtonTagBase = 93920;

    static engine::RefPtr<GradeView> create();

    /// Builds the row. Without a grade, or with an unknown one, the first button is selected.
    bool initWithViewWithOffsetWithGrade(engine::Vec2 offset, const GradeModel* grade);
    void onExit() override;

    /// The selected grade's id; 0 before the row is built and after it has left the scene.
    int getSelectEntityId() const;
    float getWidth() const { return width; }
    float getHeight() const { return winSize.height / 10; }

private:
    void select(int index);
    void onGradeClicked(int index);

    engine::Size winSize;
    engine::RefPtr<engine::Node> container;
    std::optional<int> selectedIndex;
    float width = 0;
};
