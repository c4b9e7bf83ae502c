/*
 * Builds the form that adds a player and checks what was typed. The name field is created first,
 * because the grade row takes its position and height from it. The OK button leads through
 * validation to createStudent, which hands the name and the selected grade to the same path as a
 * tapped name. nameField doubles as the sign that the form is open, so opening and closing must
 * keep it in step with the other controls.
 */
#include "screens/players/SelectUserLayer.h"

#include "data/FacadeFactory.h"
#include "engine/io/TextParsing.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "presentation/widgets/GradeView.h"
#include "presentation/widgets/IconWithText.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/NativeAlert.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr int GradeViewTag = 7654;
constexpr int FormTitleTag = 8989;
constexpr int FormBackgroundZOrder = 1001;
constexpr int FormZOrder = 1002;

constexpr int PreselectedGradeId = 6;
constexpr float NameRowHeight = 1 / 1.35f;
constexpr float KeyboardDelay = 0.5f;
constexpr float BackButtonDelay = 0.7f;

} // namespace

void SelectUserLayer::showAddPlayerPopup() {
    // Keeps a second form from being stacked on an open one, and a new one from opening once a
    // student is chosen.
    if (nameField || studentChosen)
        return;
    CLSLOG("Showing Add Player Popup!");
    VantorelUtil::getSharedInstance()->playBleep();

    addLoginTextField();
    addGrades();
    setupOkButton(winSize.at({1 / 1.1f, NameRowHeight}))->setTouchToggleSelector([this](bool touchStarted) {
        _dismissButtonClicked_2(touchStarted);
    });
    disableBackButton();
    pinPopupContents2BackgroundButtonPosition({addPopupBackground(FormBackgroundZOrder)});
    // The test is for presence, not value: any excepted id, even 0, selects the opponent title.
    addTitleZTag(getLocaleText_(exceptStudentId ? "str_add_opponent" : "str_add_new_learner"), FormZOrder,
                 FormTitleTag);
}

void SelectUserLayer::addLoginTextField() {
    nameField = EditBox::create({winSize.width * 2 / 3, winSize.height / 12}, SharedPictures::TextField);
    nameField->setAnchorPoint(anchor::Left);
    // Anchored at its left edge, the field runs from 5% to about 72% of the window's width, which
    // leaves room for the OK button at 91%.
    nameField->setPosition(winSize.at({1.f / 20, NameRowHeight}));
    nameField->setFont(FontUtil::textFont(), VantorelUtil::unitToFontSize(0.25f));
    nameField->setTextColor(Color::Black);
    nameField->setPlaceholder(getLocaleText("str_new_player"));
    addChild(nameField, FormZOrder, "name_field");
    performSelectorWithObjectAfterDelay([this] { showKeyboard(); }, KeyboardDelay);
}

IconWithText* SelectUserLayer::getOkButton() const {
    return getChildByTag<IconWithText>(OkButtonTag);
}

void SelectUserLayer::showKeyboard() {
    // The form may have been closed during the delay.
    if (nameField)
        nameField->openKeyboard();
}

void SelectUserLayer::addGrades() {
    const float fieldHeight = nameField->getContentSize().height;
    const auto grades = GradeView::create();
    grades->initWithViewWithOffsetWithGrade(
        nameField->getPosition() - Vec2(0, fieldHeight / 2 + winSize.height / 10),
        FacadeFactory::getSharedGradeFacadeInstance()->findByEntityId(PreselectedGradeId).get());
    grades->setContentSize({grades->getWidth(), fieldHeight});
    addChild(grades, FormZOrder, GradeViewTag);
}

void SelectUserLayer::disableBackButton() {
    backButtonEnabled = false;
    performSelectorWithObjectAfterDelay([this] { enableBackButton(); }, BackButtonDelay);
}

void SelectUserLayer::_helpOk_(Node* sender, TouchPhase phase) {
    if (listedCount == 0 || phase != TouchPhase::Began)
        return;
    removeNewLoginControls();
    PagedScreen::_helpOk_(sender, phase);
}

void SelectUserLayer::removeNewLoginControls() {
    // The exchange clears the member at once, while the temporary it returns keeps the field alive
    // until removeChild has finished.
    removeChild(std::exchange(nameField, nullptr).get());
    removeChild(getOkButton());
    for (const int formTag : {GradeViewTag, FormTitleTag})
        removeChildByTag(formTag);
}

void SelectUserLayer::_dismissButtonClicked_2(bool touchStarted) {
    if (touchStarted && !studentChosen)
        loginButtonClicked();
}

void SelectUserLayer::loginButtonClicked() {
    const std::string login = getLoginId()->getText();
    // A rejected name leaves the form open with its text, ready to be corrected.
    if (const LoginCheck check = validateLoginId(login); check != LoginCheck::Valid)
        return NativeAlert::show(getLocaleText("str_invalid_learner"),
                                 getLocaleText_(check == LoginCheck::Empty ? "str_login_id" : "str_exist_login"),
                                 getLocaleText("str_ok"));
    createStudent(login);
}

void SelectUserLayer::createStudent(const std::string& login) {
    CLSLOG("Creating a student with name : %s", login.c_str());
    // Reads the grade from the form's own view, so the form must still be open here.
    handleLoginIdAndGrade(login, getChildByTag<GradeView>(GradeViewTag)->getSelectEntityId());
}

SelectUserLayer::LoginCheck SelectUserLayer::validateLoginId(const std::string& login) {
    // Trimming serves this test alone: three spaces count as empty, while the lookup below takes
    // the text as typed.
    if (trimmed(login).empty())
        return LoginCheck::Empty;
    const bool taken = bool(FacadeFactory::getSharedStudentFacadeInstance()->fetchStudentByLogin(login));
    return taken ? LoginCheck::Taken : LoginCheck::Valid;
}
