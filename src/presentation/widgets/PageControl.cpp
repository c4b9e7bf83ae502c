/*
 * Draws a row of page dots and moves a single marker sprite over the dot of the current page. Init
 * has to run first, because the marker it makes also gives the dots their scale and the row its
 * content size. A new number of pages rebuilds the row, while a new current page only moves the
 * marker.
 */
#include "presentation/widgets/PageControl.h"

#include "engine/core/Controller.h"
#include "engine/scene/Sprite.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr int DotZOrder = 1;
constexpr int MarkerZOrder = 2;

} // namespace

RefPtr<PageControl> PageControl::create() {
    return makeNode<PageControl>();
}

bool PageControl::init() {
    const float windowWidth = controller().getWindowSize().width;
    selectedMarker = Sprite::createWithFrameName("selected_page.png");
    scaleToWidth(*selectedMarker, windowWidth / 20 / controller().getContentScaleFactor());
    spacing = windowWidth / 40;
    return true;
}

void PageControl::setNumberOfPages(int pages) {
    if (pages < 0 || pages == numberOfPages)
        return;
    numberOfPages = pages;
    // This takes out the marker along with the old dots. The member reference keeps it alive, and
    // updateCurrentPageDisplay adds it again.
    removeAllChildren();
    setContentSize(sizeForNumberOfPages(pages));
    for (int page = 0; page < pages; ++page) {
        const auto dot = Sprite::createWithFrameName("page.png");
        dot->setScale(selectedMarker->getScale());
        placeOnPage(*dot, page);
        addChild(dot, DotZOrder);
    }
    updateCurrentPageDisplay();
    updateVisibility();
}

void PageControl::setCurrentPage(int page) {
    if (page < 0 || page >= numberOfPages || page == currentPage)
        return;
    currentPage = page;
    updateCurrentPageDisplay();
}

void PageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage = hides;
    updateVisibility();
}

void PageControl::updateCurrentPageDisplay() {
    placeOnPage(*selectedMarker, currentPage);
    if (!selectedMarker->getParent())
        addChild(selectedMarker, MarkerZOrder);
}

void PageControl::updateVisibility() {
    setVisible(!hidesForSinglePage || numberOfPages != 1);
}

Size PageControl::sizeForNumberOfPages(int pages) const {
    const Size dot = selectedMarker->getScaledSize();
    // There is one gap fewer than there are dots: three dots 10 wide with a spacing of 5 need 15 *
    // 3 - 5 = 40.
    return {(dot.width + spacing) * static_cast<float>(pages) - spacing, dot.height};
}

void PageControl::placeOnPage(Node& dot, int page) const {
    const Size size = dot.getScaledSize();
    // With dots 10 wide and a spacing of 5, page 0 lies at x = 5 and page 2 at 5 + 15 * 2 = 35.
    dot.setPosition(size.centre() + Vec2{(size.width + spacing) * static_cast<float>(page), 0});
}
