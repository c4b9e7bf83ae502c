#pragma once

#include "engine/core/Geometry.h"
#include "screens/parents/TabDetail.h"

#include <vector>

/// The tabs of a TabbedPanel, from left to right, and where their row begins.
class TabbedPanelDetail : public engine::RefCounted {
public:
    using TabDetails = std::vector<engine::RefPtr<TabDetail>>;

    static engine::RefPtr<TabbedPanelDetail> create() { return engine::makeRef<TabbedPanelDetail>(); }

    void initWithTabDetailsAndStartPosition(TabDetails tabs, engine::Vec2 start) {
        tabDetails = std::move(tabs);
        startPosition = start;
    }

    const TabDetails& getTabDetails() const { return tabDetails; }
    void setTabDetails(TabDetails value) { tabDetails = std::move(value); }
    /// The left end of the row's middle line.
    engine::Vec2 getStartPosition() const { return startPosition; }
    void setStartPosition(engine::Vec2 value) { startPosition = value; }

private:
    TabDetails tabDetails;
    engine::Vec2 startPosition;
};
