#pragma once

#include "engine/ui/Widget.h"
#include "shell/app/VantorelLayerBase.h"

namespace engine {
class Label;
}

class CustomUIButton;
class PageControl;

/// A screen of tiles on window-wide pages, with dots beneath. A drag turns one page in its direction; a touch that
/// does not move turns back one.
class PagedScreen : public VantorelLayerBase {
public:
    /// The page nearest to the view; 0 without pages.
    int getCurrentScrollPage() const;
    engine::ScrollView* getScrollView() const { return scrollView.get(); }

protected:
    struct Paging {
        /// The children are named with this and "_ScrollView" or "_PageControl".
        std::string name;
        engine::Rect area;
        /// Of the dots' top edge.
        float dotsHeight;
        int tiles;
        int tilesPerPage;
        int z;
    };

    /// Adds empty pages, in place of earlier ones.
    void addPages(const Paging& paging);
    void removePages();
    /// The tile's position counts from the page's bottom-left corner.
    void addTile(const engine::RefPtr<CustomUIButton>& tile, int page);
    /// The callback for a tile's inner button that hands on the tile after a tap, and ignores a drag.
    engine::Widget::TouchCallback onTileTapped(std::function<void(CustomUIButton&)> handler) const;

    float percentOfPage(int page) const;
    virtual void actualScrollToPercentage(float percent, float seconds);

    engine::Label* addTitleZTag(const std::string& text, int z, int titleTag);
    /// Leaves the scene.
    virtual void onActualQuit();

    static constexpr int TitleTag = 8889;
    static constexpr int TitleZOrder = 1;
    static constexpr int HandButtonZOrder = 1011;

private:
    void scrollViewDidScroll();
    void onScrollTouchHandle(engine::TouchPhase phase);
    void scrollToPercentage(float percent);
    float getScrollOffset() const;

    engine::RefPtr<engine::ScrollView> scrollView;
    engine::RefPtr<PageControl> pageDots;
    Children pages;
    int pageAtTouchBegin = 0;
    float offsetAtTouchBegin = 0;
};
