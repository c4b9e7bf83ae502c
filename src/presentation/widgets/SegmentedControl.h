#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}

/// A row of titled buttons of which one is highlighted. Every click posts the notification, with the segment's number
/// as a boxed int that counts from 1.
class SegmentedControl : public engine::Node {
public:
    static engine::RefPtr<SegmentedControl> create();

    /// The row lies about `offset`. The pictures are nine-patch files; segment i gets the tag `tagBase` + i.
    bool initWithViewWithOffsetWithGrade(engine::Vec2 offset, const std::vector<std::string>& titles,
                                         const std::string& normalImage, const std::string& selectedImage, int tagBase,
                                         std::string notificationName, int gap);

    /// Forgets the notification.
    void onExit() override;

    /// Counts from 0.
    int getSelectedIndex() const { return selectedIndex; }
    const std::string& getNotification() const { return notification; }
    void setNotification(std::string value) { notification = std::move(value); }
    float getHeight() const;
    /// Without the gaps.
    float getWidth() const { return width; }

private:
    void onSegmentClicked(int index);
    void highlightSelectedSegment();

    engine::Size winSize;
    std::vector<engine::Button*> segments;
    int selectedIndex = 0;
    std::string notification;
    float width = 0;
};
