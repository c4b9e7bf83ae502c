/*
 * Lays out six grade buttons side by side and tracks which one is selected. The Grades table ties
 * a button's index to a grade id and two title keys; select(), the click callbacks and the button
 * tags work with the index, and getSelectEntityId() turns it back into an id. A click selects
 * first and then posts the new id, while the initial selection posts nothing. The container must
 * exist before select() runs, because it walks the container's buttons.
 */
#include "presentation/widgets/GradeView.h"

#include "data/models/GradeModel.h"
#include "engine/core/Boxed.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr auto NormalImage = "Assets/image/vantorel/controls/button.9.png";
constexpr auto HighlightedImage = "Assets/image/vantorel/controls/buttonHighlighted.9.png";
constexpr float TitleFontSize = 17;

struct Grade {
    int id;
    const char* titleKey;
    const char* britishTitleKey;
};

// The order here is the order on screen. Id 6 stands first, so index and id differ there alone: id
// 6 is index 0, id 3 is index 3.
constexpr std::array<Grade, 6> Grades{{{6, "KG", "str_year_1"},
                                       {1, "str_grade_1", "str_year_2"},
                                       {2, "str_grade_2", "str_year_3"},
                                       {3, "str_grade_3", "str_year_4"},
                                       {4, "str_grade_4", "str_year_5"},
                                       {5, "str_grade_5", "str_year_6"}}};

// A null grade is looked up as id 0, which the table does not hold, so it ends at index 0 just as
// an unknown id does.
int indexOf(const GradeModel* grade) {
    const auto found = std::ranges::find(Grades, grade ? grade->getEntityId() : 0, &Grade::id);
    return found == Grades.end() ? 0 : static_cast<int>(found - Grades.begin());
}

RefPtr<Button> createGradeButton(const std::string& title, Size size) {
    auto button = Button::create(NormalImage, HighlightedImage);
    button->setNinePatchEnabled(true);
    button->setContentSize(size);
    button->setAnchorPoint(anchor::Left);
    const auto label =
        Label::create(title, FontUtil::latoRegularFont(), FontUtil::equivalentFontSizeForDevice(TitleFontSize));
    shrinkToWidth(*label, size.width);
    button->setTitleLabel(label);
    return button;
}

} // namespace

RefPtr<GradeView> GradeView::create() {
    return makeNode<GradeView>();
}

bool GradeView::initWithViewWithOffsetWithGrade(Vec2 offset, const GradeModel* grade) {
    winSize = controller().getWindowSize();
    const Size buttonSize{winSize.width * 0.13f, winSize.height / 12};
    const bool british = AppDetails::isUserCountryBritain();

    container = Node::create();
    for (int index = 0; const Grade& each : Grades) {
        const auto button =
            createGradeButton(getLocaleText(british ? each.britishTitleKey : each.titleKey), buttonSize);
        button->setName("grade_" + std::to_string(index));
        // The running width is the next button's left edge and finally the row's total: in a
        // window 1000 wide each button takes 130, the sixth starts at 650 and the width ends at
        // 780.
        button->setPosition({width, buttonSize.height / 2});
        button->setClickCallback([this, index](Widget&) { onGradeClicked(index); });
        // The increment sits in the last use of the index, since the name and the callback need
        // the value before it.
        container->addChild(button, 0, GradeButtonTagBase + index++);
        width += buttonSize.width;
    }
    container->setPosition(offset - Vec2{0, winSize.height / 20});
    addChild(container);
    select(indexOf(grade));
    return true;
}

void GradeView::onExit() {
    Node::onExit();
    selectedIndex.reset();
}

int GradeView::getSelectEntityId() const {
    return selectedIndex ? Grades.at(*selectedIndex).id : 0;
}

void GradeView::select(int index) {
    selectedIndex = index;
    for (const auto& button : container->getChildrenOfType<Button>())
        button->setBrightStyle(button->getTag() == GradeButtonTagBase + index ? Button::BrightStyle::Highlighted
                                                                              : Button::BrightStyle::Normal);
}

void GradeView::onGradeClicked(int index) {
    CLSLOG("I just got clicked! %d", index);
    select(index);
    notifications().post(SharedConstants::Notification::StudentGradeChanged, box(getSelectEntityId()));
}
