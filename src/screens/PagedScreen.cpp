/*
 * Builds a horizontal scroll view with one node per page and a row of dots, and turns pages itself
 * after a drag. Derived screens call addPages() first and then fill the pages with addTile().
 * Scrolling updates the dots through the scroll callback, while the touch callback notes page and
 * offset when a touch begins and, when it ends, scrolls to a neighbouring page. Targets are given
 * as percentages of the whole scroll range.
 */
#include "screens/PagedScreen.h"

#include "engine/core/Controller.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "presentation/widgets/CustomUIButton.h"
#include "presentation/widgets/PageControl.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float PageTurnDelay = 0.01f;
constexpr float PageTurnSeconds = 1;

} // namespace

void PagedScreen::addPages(const Paging& paging) {
    removePages();
    // Rounds up: 13 tiles at 6 per page give (13 + 5) / 6 = 3 pages, and no tiles give none.
    // tilesPerPage must be above zero.
    const int pageCount = (paging.tiles + paging.tilesPerPage - 1) / paging.tilesPerPage;
    const Size pageSize = paging.area.size;

    scrollView = ScrollView::create(pageSize, ScrollView::Direction::Horizontal);
    scrollView->setPosition(paging.area.origin);
    scrollView->setInnerContainerSize({pageSize.width * pageCount, pageSize.height});
    scrollView->setBounceEnabled(true);
    scrollView->setScrollCallback([this] { scrollViewDidScroll(); });
    scrollView->setTouchCallback([this](Widget&, TouchPhase phase) { onScrollTouchHandle(phase); });
    for (int index = 0; index < pageCount; ++index) {
        const auto& page = pages.emplace_back(Node::create());
        page->setContentSize(pageSize);
        page->setPositionX(pageSize.width * index);
        scrollView->getInnerContainer().addChild(page);
    }
    addChild(scrollView, paging.z, paging.name + "_ScrollView");

    pageDots = PageControl::create();
    pageDots->setPosition({winSize.width / 2, paging.dotsHeight});
    pageDots->setAnchorPoint(anchor::Top);
    pageDots->setContentSize({winSize.width, winSize.height / 15});
    pageDots->setNumberOfPages(pageCount);
    pageDots->setCurrentPage(0);
    addChild(pageDots, paging.z, paging.name + "_PageControl");
}

void PagedScreen::removePages() {
    if (!scrollView)
        return;
    // The callbacks capture this screen, so they are cleared first in case the scroll view
    // outlives its removal.
    scrollView->setScrollCallback(nullptr);
    scrollView->setTouchCallback(nullptr);
    removeChild(std::exchange(scrollView, nullptr).get());
    removeChild(std::exchange(pageDots, nullptr).get());
    pages.clear();
}

void PagedScreen::addTile(const RefPtr<CustomUIButton>& tile, int page) {
    // The page must exist already, as at() throws for an index out of range.
    pages.at(page)->addChild(tile);
}

Widget::TouchCallback PagedScreen::onTileTapped(std::function<void(CustomUIButton&)> handler) const {
    // In a window 1000 wide with a scale factor of 2, a touch may end up to 25 from its start and
    // still count as a tap.
    const float longestTap = winSize.width / 20 / controller().getContentScaleFactor();
    return [longestTap, handler = std::move(handler)](Widget& innerButton, TouchPhase phase) {
        const Touch& touch = innerButton.getTouch();
        auto* tile = dynamic_cast<CustomUIButton*>(innerButton.getParent());
        if (tile && phase == TouchPhase::Ended && touch.location.distance(touch.startLocation) <= longestTap)
            handler(*tile);
    };
}

float PagedScreen::getScrollOffset() const {
    // The inner container moves left as the view moves right, so its x is negated to get a growing
    // offset.
    return scrollView ? -scrollView->getInnerContainer().getPosition().x : 0;
}

int PagedScreen::getCurrentScrollPage() const {
    const int lastPage = std::max(static_cast<int>(pages.size()) - 1, 0);
    // With a width of 1000, an offset of 1400 gives page 1 and 1600 gives page 2. The clamp covers
    // the bounce past either end.
    return std::clamp(static_cast<int>(std::lround(getScrollOffset() / winSize.width)), 0, lastPage);
}

float PagedScreen::percentOfPage(int page) const {
    // Of five pages, page 2 lies at 50 percent and page -1 at -25, which scrollToPercentage()
    // clamps to 0. A single page would make the divisor zero, hence the size check.
    return pages.size() > 1 ? page * 100.f / (pages.size() - 1) : 0;
}

void PagedScreen::scrollViewDidScroll() {
    pageDots->setCurrentPage(getCurrentScrollPage());
}

void PagedScreen::onScrollTouchHandle(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        pageAtTouchBegin = getCurrentScrollPage();
        offsetAtTouchBegin = getScrollOffset();
    } else if (phase == TouchPhase::Ended) {
        // Counting from the page where the touch began keeps a long drag to one page: from page 2
        // of five, a forward drag goes to page 3, at 75 percent.
        const float percent = percentOfPage(pageAtTouchBegin + (getScrollOffset() > offsetAtTouchBegin ? 1 : -1));
        performSelectorWithObjectAfterDelay([this, percent] { scrollToPercentage(percent); }, PageTurnDelay);
    }
}

void PagedScreen::scrollToPercentage(float percent) {
    actualScrollToPercentage(std::clamp(percent, 0.f, 100.f), PageTurnSeconds);
}

void PagedScreen::actualScrollToPercentage(float percent, float seconds) {
    CLSLOG("Actual Move with percentage: %f", percent);
    // The page turn arrives after a delay, by which time removePages() may have dropped the scroll
    // view.
    if (scrollView)
        scrollView->scrollToPercent(percent, seconds);
}

Label* PagedScreen::addTitleZTag(const std::string& text, int z, int titleTag) {
    const auto title = createOutlinedLabel(text, FontUtil::headerFont(), FontUtil::largeFontSize(), 2);
    const Node* handButton = getChildByTag(HandButtonTag);
    // The title lines up with the hand button if there is one, so that button has to be added and
    // placed before the title.
    title->setPosition({winSize.width / 2, handButton ? handButton->getPosition().y : 0.9f * winSize.height});
    addChild(title, z, titleTag);
    return title.get();
}

void PagedScreen::onActualQuit() {
    controller().resume();
    controller().popScene();
}
