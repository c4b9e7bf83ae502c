/*
 * Lists the students as name tiles and carries a choice or a deletion through to the store, the
 * session and the delegate. A tapped name and the new-player form both end in
 * handleLoginIdAndGrade, which obtains the student. Success sets studentChosen, which blocks
 * further choices while a short delay runs; then the popup quits and the delegate learns who was
 * chosen. A deletion first passes the parental gate, unless that is already cleared, and
 * afterwards the list is built afresh.
 */
#include "screens/players/SelectUserLayer.h"

#include "data/FacadeFactory.h"
#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "presentation/widgets/CustomUIButton.h"
#include "presentation/widgets/IconWithText.h"
#include "screens/players/Players.h"
#include "services/configuration/AppConfiguration.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"
#include "shell/migration/StudentUtils.h"
#include "shell/settings/Session.h"
#include "shell/util/Notice.h"
#include "shell/util/VantorelUtil.h"

#include <array>

using namespace engine;
using namespace SharedConstants;

namespace {

constexpr int ListZOrder = 999;
constexpr int Columns = 2;
constexpr float CloseDelay = 0.1f;
constexpr std::uint8_t RebuiltHandButtonOpacity = 153;

int namesPerPage() {
    return VantorelUtil::isTablet() ? 2 * Columns : Columns;
}

// In a 1000 by 800 window on a tablet, slot 0 lands at (250, 320) and slot 3 at (750, 80). A phone
// has two slots a page, so it uses the first row alone.
Vec2 placeOnPage(int slot, Size window) {
    const float firstRow = VantorelUtil::isTablet() ? 2.5f : 3.5f;
    return Vec2(static_cast<int>((slot % Columns == 0 ? 0.25f : 0.75f) * window.width),
                static_cast<int>(window.height / (slot < Columns ? firstRow : 10)));
}

// Relies on the pointer that createNameButton stored in the tile; a tile without one must not be
// passed in.
const StudentModel& studentOf(const CustomUIButton& tile) {
    return *static_cast<const StudentModel*>(tile.getLocalUserData());
}

} // namespace

RefPtr<SelectUserLayer> SelectUserLayer::create() {
    auto layer = makeNode<SelectUserLayer>();
    layer->setName("Players");
    return layer;
}

RefPtr<Scene> SelectUserLayer::sceneExceptStudentAndTitleCanDeleteStudents(SelectUserDelegate* delegate,
                                                                           std::optional<int> exceptStudentId,
                                                                           const std::string& title, bool canDelete) {
    const auto layer = buildLayerWithDelegateAndTitle(delegate, title);
    // These values go in before the layer joins a scene, because onEnter builds the list from
    // them.
    layer->setExceptStudentId(exceptStudentId);
    layer->setCanDeleteStudents(canDelete);
    auto scene = Scene::create();
    scene->addChild(layer, ScreenLayerZOrder);
    return scene;
}

RefPtr<SelectUserLayer> SelectUserLayer::buildLayerWithDelegateAndTitle(SelectUserDelegate* delegate,
                                                                        const std::string& title) {
    auto layer = create();
    layer->setTag(ScreenLayerTag);
    layer->setDelegate(delegate);
    layer->setTitle(title);
    layer->addPopupBackground(0);
    return layer;
}

void SelectUserLayer::onEnter() {
    PagedScreen::onEnter();
    setUserInteractionEnabled(true);
    // Comes before promptNewUserIfNeeded, which reads the listedCount that this call sets.
    addExistingUsers();
    if (!embedded) {
        addHandButton();
        addTitleZTag(title, TitleZOrder, TitleTag);
        addNewUserButton();
    }
    promptNewUserIfNeeded();
}

void SelectUserLayer::onExit() {
    PagedScreen::onExit();
    removePages();
    // A null field marks the form as closed, so a keyboard request still waiting for its delay
    // finds nothing to open.
    nameField.reset();
}

Sprite* SelectUserLayer::addPopupBackground(int z) {
    const auto sprite = VantorelUtil::getFrostedBackgroundSprite();
    sprite->setPosition(winSize.centre());
    addChild(sprite, z);
    return sprite.get();
}

Button* SelectUserLayer::addHandButton() {
    // reinitializeControls calls this again after a deletion, so an earlier button is taken away
    // first.
    removeChildByTag(HandButtonTag);
    Button* button = setupHandButton();
    button->setZOrder(HandButtonZOrder);
    return button;
}

void SelectUserLayer::addNewUserButton() {
    const float height = winSize.height / 6;
    const auto button = IconWithText::create();
    button->init2("", FontUtil::buttonFont(), FontUtil::smallFontSize(), {winSize.width - height, 0.75f * height},
                  NoTag, VantorelColor::whiteColor(), "add_player", IconWithText::FrameFormat);
    // The icon is scaled to a sixth of the window's height, a third more than the button itself:
    // 100 against 75 in a window 600 high.
    button->updateIconScaleAndLabelScale(ratio(height, button->getIconSprite()->getContentSize().height), 1);
    button->setTouchSelectorTarget(this);
    button->setTouchToggleSelector([this](bool touchStarted) {
        if (touchStarted)
            showAddPlayerPopup();
    });
    addChild(button, ListZOrder, "add_player");
}

void SelectUserLayer::addExistingUsers() {
    auto students = FacadeFactory::getSharedStudentFacadeInstance()->fetchAllStudents();
    // Without a login, the first student fetched gets the session. This happens before the filter
    // below, so it may be the very student who is then left out of the list.
    if (auto* session = Session::getSharedInstance(); !students.empty() && !session->isStudentLoggedIn())
        session->beginSessionFor(students.front().get());

    // An empty exceptStudentId equals no id, so in that case nobody is erased.
    std::erase_if(students, [this](const auto& student) { return student->getEntityId() == exceptStudentId; });
    // Counted after the filter: if the only student is the excepted one, the count is 0 and the
    // form opens by itself.
    listedCount = static_cast<int>(students.size());
    addPages({.name = "Players",
              .area = {0, winSize.height / 4, winSize.width, winSize.height * 3 / 4},
              .dotsHeight = winSize.height / 5,
              .tiles = listedCount,
              .tilesPerPage = namesPerPage(),
              .z = embedded ? 0 : ListZOrder});
    for (int index = 0; index < listedCount; ++index)
        addTile(createNameButton(*students[index], index), index / namesPerPage());
}

RefPtr<CustomUIButton> SelectUserLayer::createNameButton(StudentModel& student, int index) {
    const std::string image = getStudentNameBackgroundImageColor(index) + ".png";
    const int width = static_cast<int>(winSize.width / (VantorelUtil::isTablet() ? 5 : 3));
    // Multiplying first matters in integer arithmetic: a width of 320 gives 213, whereas 2 / 3 on
    // its own would be 0.
    const int height = 2 * width / 3;
    const int fontSize = VantorelUtil::unitToFontSize(1.2f / controller().getContentScaleFactor());

    auto tile = CustomUIButton::create(image);
    // The node is named after the login, while the label shows the shortened first name, so the
    // two can differ.
    tile->setName("player_" + student.getLogin());
    tile->setPosition(placeOnPage(index % namesPerPage(), winSize));
    tile->setBackgroundFrame(Rect(0, 0, width, height));
    tile->setBackgroundImageForState(image, getDisplayStudentName(student.getFirstname()), FontUtil::buttonFont(),
                                     fontSize, VantorelColor::whiteColor(), VantorelColor::blackColor(), {},
                                     onTileTapped([this](CustomUIButton& tapped) { handleLogin(tapped); }));
    tile->setLocalUserData(&student);
    if (canDeleteStudents)
        tile->addDeleteButtonWithCallBackTargetWithCallBackSelectorSize(
            this, [this](CustomUIButton& owner) { onDeleteStudentRequested(owner); }, winSize.width / 20);
    return tile;
}

std::string SelectUserLayer::getStudentNameBackgroundImageColor(int index) {
    constexpr std::array Colours{"green_button", "orange_button", "offwhite_button", "red_button"};
    // The colours repeat after the fourth, so index 5 is orange again.
    return Colours[index % Colours.size()];
}

std::string SelectUserLayer::getDisplayStudentName(const std::string& name) {
    return cutName(name, NarrowNameRoom);
}

void SelectUserLayer::promptNewUserIfNeeded() {
    if (listedCount == 0)
        performSelectorWithObjectAfterDelay([this] { showAddPlayerPopup(); }, 0);
}

// Expects the old pages to be gone already, as deleteStudent sees to. The title and the new-player
// button remain from onEnter and are not added again.
void SelectUserLayer::reinitializeControls() {
    addExistingUsers();
    promptNewUserIfNeeded();
    if (!embedded)
        addHandButton()->setOpacity(RebuiltHandButtonOpacity);
}

void SelectUserLayer::handleLogin(CustomUIButton& tile) {
    // Ignores a second tap made while the popup is waiting to close.
    if (!studentChosen)
        handleLoginIdAndGrade(studentOf(tile).getLogin(), defaultGradeId());
}

void SelectUserLayer::handleLoginIdAndGrade(const std::string& login, int gradeId) {
    VantorelUtil::getSharedInstance()->playBleep();
    const auto student = FacadeFactory::getSharedStudentFacadeInstance()->findOrCreateStudentAndGrade(login, gradeId);
    // Handles a null student too, by showing a notice. Only a real one goes on to the
    // configuration update, which runs before the delayed call to the delegate.
    studentInformationAvailable(student);
    if (student)
        StudentUtils::updateAppConfigurationForNewStudent(student->getGradeId(), student.get());
}

void SelectUserLayer::studentInformationAvailable(const RefPtr<StudentModel>& student) {
    // Returning before studentChosen is set leaves the popup usable, so the player can try again.
    if (!student)
        return showNotice("str_try_aga", "str_warning");

    studentChosen = true;
    if (student->getIsNew())
        trackAction(Tracker::Setup, Tracker::CreateStudent, student->getGrade() ? student->getGrade()->getName() : "");
    // The callback captures the reference-counted pointer, which keeps the student alive through
    // the delay.
    if (delegate)
        performSelectorWithObjectAfterDelay([this, student] { studentSelectedCallback(student.get()); }, CloseDelay);
}

void SelectUserLayer::studentSelectedCallback(StudentModel* student) {
    // The popup quits before the delegate is called, so a delegate that changes the scene stack
    // does so after the popup's own change. An embedded popup skips the quit.
    onActualQuit();
    delegate->studentSelected(student);
}

void SelectUserLayer::onQuitClicked(Node*, TouchPhase phase) {
    // The flag is off for a moment after the form opens, so a press then is dropped without a
    // bleep.
    if (phase != TouchPhase::Began || !backButtonEnabled)
        return;
    VantorelUtil::getSharedInstance()->playBleep();
    // A delegate that answers false keeps the popup open, and so does having no delegate at all.
    if (delegate && delegate->studentSelectionCanceled())
        onActualQuit();
}

void SelectUserLayer::onActualQuit() {
    if (!embedded)
        PagedScreen::onActualQuit();
}

void SelectUserLayer::onDeleteStudentRequested(CustomUIButton& tile) {
    if (studentChosen)
        return;
    if (isParentalGateCleared)
        return deleteStudent(studentOf(tile));

    // The gate answers later, so its callback keeps a reference to the tile in order to reach the
    // student. It records the clearance before deleting, and further deletions in this popup then
    // skip the gate.
    showParentalGate({.key = Gate::DeleteStudent,
                      .trackerCategory = Tracker::Parent,
                      .clearedAction = Tracker::DeleteStudentClearedAgeGate,
                      .failedAction = Tracker::DeleteStudentFailedAgeGate,
                      .onCleared = [this, tile = RefPtr(&tile)] {
                          setIsParentalGateCleared(true);
                          deleteStudent(studentOf(*tile));
                      }});
}

void SelectUserLayer::deleteStudent(const StudentModel& student) {
    const std::string& login = student.getLogin();
    FacadeFactory::getSharedStudentFacadeInstance()->deleteStudentWithLogin(login);
    vantorel::configuration::AppConfiguration::getInstance()->deleteStudent(login, "", student.getGradeId());
    Session::getSharedInstance()->terminateSessionForLogin(login);
    // The tile whose delete button was pressed goes with the pages. The rebuild is scheduled
    // instead of called directly, as this code may still be running inside that tile's callback.
    removePages();
    performSelectorWithObjectAfterDelay([this] { reinitializeControls(); }, 0);
}
