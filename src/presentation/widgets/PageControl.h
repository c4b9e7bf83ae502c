#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

/// The dots under a paged view: one for each page, and a marker on the current one.
class PageControl : public engine::Node {
public:
    static engine::RefPtr<PageControl> create();

    bool init() override;

    /// A negative number is ignored.
    void setNumberOfPages(int pages);
    int getNumberOfPages() const { return numberOfPages; }
    /// A page that does not exist is ignored.
    void setCurrentPage(int page);
    int getCurrentPage() const { return currentPage; }
    void setHidesForSinglePage(bool hides);

    void updateCurrentPageDisplay();
    void updateVisibility();
    engine::Size sizeForNumberOfPages(int pages) const;

private:
    void placeOnPage(engine::Node& dot, int page) const;

    engine::RefPtr<engine::Sprite> selectedMarker;
    int currentPage = 0;
    int numberOfPages = 0;
    float spacing = 0;
    bool hidesForSinglePage = false;
};
