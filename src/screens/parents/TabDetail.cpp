/*
 * Stores what a tab needs and derives its selected picture's path.
 */
#include "screens/parents/TabDetail.h"

#include <string_view>

void TabDetail::initWithNormalImageWithTextWithMarginWithSelectedTopMarginWithTargetWithTouchSelector(
    std::string image, std::string title, engine::RefCounted* owner, Selector selector, float leftMargin,
    float topMargin) {
    normalImage = std::move(image);
    text = std::move(title);
    target = owner;
    touchSelector = std::move(selector);
    margin = leftMargin;
    selectedTopMargin = topMargin;
}

std::string TabDetail::getSelectedImage() const {
    constexpr std::string_view Normal = ".png";
    constexpr std::string_view Selected = "-selected.png";
    std::string path = normalImage;
    // "tab.png" becomes "tab-selected.png". The search resumes after the inserted text, because
    // that ends in ".png" itself and would otherwise be found again without end.
    for (auto at = path.find(Normal); at != std::string::npos; at = path.find(Normal, at + Selected.size()))
        path.replace(at, Normal.size(), Selected);
    return path;
}
