/*
 * Lays out a row of tab buttons and keeps track of the selected one. A tap, or a call that names a
 * tab, ends in onTabSelectedWithDetailWithSound, which moves the highlight and schedules the tab's
 * selector if the selection has changed. Each button carries its TabDetail as user object, and the
 * button's name is the detail's text, so the two can be matched either way. initWithDetail has to
 * run before a tab can be selected.
 */
#include "screens/parents/TabbedPanel.h"

#include "engine/ui/Button.h"
#include "shell/localisation/FontUtil.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int TabLabelTag = 98780;
constexpr std::uint8_t RestingLabelOpacity = 127;
constexpr float TabHeightShare = 0.125f;

RefPtr<Label> createTabLabel(const std::string& text, Size tab) {
    auto label = createOutlinedLabel(text, FontUtil::latoBlackFont(), FontUtil::largeFontSize() * 0.6f,
                                     2 * VantorelUtil::getOutlineMultiplicationFactor());
    label->setOpacity(RestingLabelOpacity);
    label->setPosition(tab.at({0.5f, 0.7f}));
    const Size size = label->getContentSize();
    // The smaller factor wins, so the text fits both ways. On a tab of 200 by 100, a label of 300
    // by 50 could grow to 0.9 by height but only to 0.6 by width, and gets 0.6.
    label->setScale(std::min(ratio(0.45f * tab.height, size.height), ratio(0.9f * tab.width, size.width)));
    return label;
}

void highlight(Button& tab, bool selected) {
    tab.setBrightStyle(selected ? Button::BrightStyle::Highlighted : Button::BrightStyle::Normal);
    if (Node* label = tab.getChildByTag(TabLabelTag))
        label->setOpacity(selected ? Opaque : RestingLabelOpacity);
}

} // namespace

RefPtr<TabbedPanel> TabbedPanel::create() {
    return makeNode<TabbedPanel>();
}

void TabbedPanel::initWithDetail(RefPtr<TabbedPanelDetail> detail) {
    Vec2 rowEnd = detail->getStartPosition();
    for (const auto& tabDetail : detail->getTabDetails()) {
        const auto tab = createTab(tabDetail);
        const float width = tab->getScaledSize().width;
        // rowEnd.x is the right edge of the tab being placed. From a start of 60, a margin of 10
        // and a width of 100 move it to 170 and put the tab's centre at 120; the next tab counts
        // on from 170.
        rowEnd.x += tabDetail->getMargin() + width;
        tab->setPosition({rowEnd.x - width / 2, rowEnd.y});
        addButton(tab);
    }
    setTabbedPanelDetail(std::move(detail));
    setTag(TabbedPanelTag);
}

RefPtr<Button> TabbedPanel::createTab(const RefPtr<TabDetail>& detail) {
    auto tab = Button::create(detail->getNormalImage(), detail->getSelectedImage());
    tab->setName(detail->getText());
    tab->addChild(createTabLabel(detail->getText(), tab->getContentSize()), 0, TabLabelTag);
    tab->setUserObject(detail);
    // The button is captured as a plain pointer, since a counted one inside its own callback would
    // keep it alive for ever.
    tab->setClickCallback([this, button = tab.get(), detail](Widget&) {
        if (getUserInteractionEnabled())
            onTabSelectedWithDetail(*button, *detail);
    });
    // initWithDetail spaces the row by the scaled width, so the scale must be set before the tab
    // is returned.
    scaleToHeight(*tab, winSize.height * TabHeightShare);
    return tab;
}

void TabbedPanel::addButton(const RefPtr<Button>& button) {
    addChild(button);
}

void TabbedPanel::onEnter() {
    VantorelLayerBase::onEnter();
    setUserInteractionEnabled(true);
    // NoTab differs from the index of every tab in a row of up to 100, so the first selection
    // counts as a change and runs its selector.
    selectedTabIndex = NoTab;
}

void TabbedPanel::onExit() {
    VantorelLayerBase::onExit();
    tabbedPanelDetail.reset();
}

void TabbedPanel::setSelectedIndexWithSound(const std::string& tabName, bool withSound) {
    setUserInteractionEnabled(true);
    auto* tab = getChildByName<Button>(tabName);
    // A button without a TabDetail, such as the back button, cannot be selected this way even if
    // its name matches.
    if (const auto* detail = tab ? dynamic_cast<const TabDetail*>(tab->getUserObject()) : nullptr)
        onTabSelectedWithDetailWithSound(*tab, *detail, withSound);
}

void TabbedPanel::onTabSelectedWithDetail(Button& sender, const TabDetail& detail) {
    onTabSelectedWithDetailWithSound(sender, detail, true);
}

void TabbedPanel::onTabSelectedWithDetailWithSound(Button& sender, const TabDetail& detail, bool withSound) {
    // After onExit there is no detail, and a late selection ends here without sound or highlight.
    if (!tabbedPanelDetail)
        return;
    if (withSound)
        VantorelUtil::getSharedInstance()->playBleep();

    int senderIndex = 0;
    for (int index = 0; const auto& tabDetail : tabbedPanelDetail->getTabDetails()) {
        if (auto* tab = getChildByName<Button>(tabDetail->getText())) {
            highlight(*tab, false);
            if (tab == &sender)
                senderIndex = index;
        }
        // The index advances even when no button bears the name, so it stays in step with the list
        // of details.
        ++index;
    }
    highlight(sender, true);

    // The exchange stores the new index and compares the old one: going from NoTab to 0 runs the
    // selector, and choosing 0 again does not. The selector is copied into the call, so it
    // outlives a detail dropped in the meantime.
    if (std::exchange(selectedTabIndex, senderIndex) != senderIndex && detail.getTouchSelector())
        VantorelUtil::performSelectorWithObjectAfterDelay(
            [selector = detail.getTouchSelector(), tab = &sender] { selector(tab); }, 0, this, detail.getTarget());
}
