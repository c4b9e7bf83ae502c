#pragma once

#include "screens/parents/TabbedPanelDetail.h"
#include "shell/app/VantorelLayerBase.h"

/// A row of tabs, each a button named by its text. Taps count only while the panel's touch handling is on.
class TabbedPanel : public VantorelLayerBase {
public:
    static constexpr int TabbedPanelTag = 98765;
    static constexpr int NoTab = 100;

    static engine::RefPtr<TabbedPanel> create();
    /// Builds the tabs and gives the panel its tag.
    void initWithDetail(engine::RefPtr<TabbedPanelDetail> detail);
    void addButton(const engine::RefPtr<engine::Button>& button);

    void onEnter() override;
    /// Drops the detail, so a panel serves one stay in the scene.
    void onExit() override;
    std::string className() const override { return "TabbedPanel"; }

    TabbedPanelDetail* getTabbedPanelDetail() const { return tabbedPanelDetail.get(); }
    void setTabbedPanelDetail(engine::RefPtr<TabbedPanelDetail> detail) { tabbedPanelDetail = std::move(detail); }
    int getSelectedTabIndex() const { return selectedTabIndex; }
    void setSelectedTabIndex(int index) { selectedTabIndex = index; }

    /// Switches touches on, and selects the tab of that name if there is one.
    void setSelectedIndexWithSound(const std::string& tabName, bool withSound);
    void onTabSelectedWithDetail(engine::Button& sender, const TabDetail& detail);
    /// The tab's selector runs in the next frame, and only when the tab was not selected already.
    void onTabSelectedWithDetailWithSound(engine::Button& sender, const TabDetail& detail, bool withSound);

private:
    engine::RefPtr<engine::Button> createTab(const engine::RefPtr<TabDetail>& detail);

    engine::RefPtr<TabbedPanelDetail> tabbedPanelDetail;
    int selectedTabIndex = NoTab;
};
