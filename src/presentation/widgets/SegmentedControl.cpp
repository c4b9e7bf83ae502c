/*
 * Builds a row of titled buttons and keeps one selected index that decides which of them is
 * highlighted. A click stores the index, restyles the segments and only then posts the
 * notification, so an observer that asks the control already gets the new selection. The
 * initialiser has to run just once, since it adds to the list of segments and to the total width
 * without clearing them.
 */
#include "presentation/widgets/SegmentedControl.h"

#include "engine/core/Boxed.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "shell/localisation/FontUtil.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr float SegmentWidthShare = 0.15f;
constexpr float FirstSegmentX = 75;

RefPtr<Button> createSegment(const std::string& title, const std::string& normalImage, const std::string& selectedImage,
                             Size size) {
    auto segment = Button::create(normalImage, selectedImage);
    segment->setName(title);
    segment->setNinePatchEnabled(true);
    segment->setContentSize(size);
    const auto label = Label::create(title, FontUtil::latoRegularFont(), FontUtil::equivalentFontSizeForDevice(40));
    // Leaves a margin beside long titles: in a segment 200 wide the text gets at most 180.
    shrinkToWidth(*label, 0.9f * size.width);
    segment->setTitleLabel(label);
    return segment;
}

} // namespace

RefPtr<SegmentedControl> SegmentedControl::create() {
    return makeNode<SegmentedControl>();
}

bool SegmentedControl::initWithViewWithOffsetWithGrade(Vec2 offset, const std::vector<std::string>& titles,
                                                       const std::string& normalImage, const std::string& selectedImage,
                                                       int tagBase, std::string notificationName, int gap) {
    // Has to be stored before the segment size is worked out, because getHeight reads it.
    winSize = controller().getWindowSize();
    notification = std::move(notificationName);

    const Size size(winSize.width * SegmentWidthShare, getHeight());
    const auto row = Node::create();
    for (int index = 0; const std::string& title : titles) {
        const auto segment = createSegment(title, normalImage, selectedImage, size);
        // In a window 1000 wide with a gap of 10, segments are 150 wide and are placed at x = 75,
        // 235 and 395.
        segment->setPosition({FirstSegmentX + index * (size.width + gap), size.height / 2});
        segment->setClickCallback([this, index](Widget&) { onSegmentClicked(index); });
        // The index moves on only here, after the position and the click callback have used the
        // old value.
        row->addChild(segment, 0, tagBase + index++);
        // These are plain pointers. The row keeps the buttons alive, so they are valid for as long
        // as the row holds its children.
        segments.push_back(segment.get());
        width += size.width;
    }
    // The index starts at 0, so the first segment is highlighted before any click, and nothing is
    // posted for it.
    highlightSelectedSegment();
    row->setPosition(offset - Size(width, size.height).centre());
    addChild(row);
    return true;
}

void SegmentedControl::onExit() {
    Node::onExit();
    // A control that is put back into a scene stays silent until setNotification gives it a name
    // again.
    notification.clear();
}

float SegmentedControl::getHeight() const {
    return winSize.height / 10;
}

void SegmentedControl::onSegmentClicked(int index) {
    selectedIndex = index;
    CLSLOG("I just got clicked! %d", selectedIndex);
    highlightSelectedSegment();
    // Without a name the highlight still moves, but nothing is posted.
    if (!notification.empty())
        notifications().post(notification, box(selectedIndex + 1));
}

void SegmentedControl::highlightSelectedSegment() {
    for (int index = 0; Button * segment : segments)
        segment->setBrightStyle(index++ == selectedIndex ? Button::BrightStyle::Highlighted
                                                         : Button::BrightStyle::Normal);
}
