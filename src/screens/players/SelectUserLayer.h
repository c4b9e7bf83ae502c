#pragma once

#include "screens/PagedScreen.h"
#include "screens/players/SelectUserDelegate.h"

#include <optional>

namespace engine {
class EditBox;
}

class IconWithText;

/// The player popup: the students as name buttons, each named "player_" and the login, and a form that adds one.
///
/// The delegate is not kept alive: it is the screen beneath the popup, or the one that holds it.
class SelectUserLayer : public PagedScreen {
public:
    static engine::RefPtr<SelectUserLayer> create();
    static engine::RefPtr<engine::Scene> sceneExceptStudentAndTitleCanDeleteStudents(SelectUserDelegate* delegate,
                                                                                     std::optional<int> exceptStudentId,
                                                                                     const std::string& title,
                                                                                     bool canDelete);
    /// For a host to add to itself, after setEmbedded().
    static engine::RefPtr<SelectUserLayer> buildLayerWithDelegateAndTitle(SelectUserDelegate* delegate,
                                                                          const std::string& title);

    // Set these before the popup enters the scene.

    void setDelegate(SelectUserDelegate* value) { delegate = value; }
    SelectUserDelegate* getDelegate() const { return delegate; }
    void setTitle(std::string value) { title = std::move(value); }
    const std::string& getTitle() const { return title; }
    /// That student is left out of the list.
    void setExceptStudentId(std::optional<int> value) { exceptStudentId = value; }
    std::optional<int> getExceptStudentId() const { return exceptStudentId; }
    /// An embedded popup has no back button, title or new-player button, and leaves the scene stack alone.
    void setEmbedded(bool value) { embedded = value; }
    bool getEmbedded() const { return embedded; }
    void setCanDeleteStudents(bool value) { canDeleteStudents = value; }
    bool getCanDeleteStudents() const { return canDeleteStudents; }
    /// While it is set, deleting asks no gate.
    void setIsParentalGateCleared(bool value) { isParentalGateCleared = value; }
    bool getIsParentalGateCleared() const { return isParentalGateCleared; }

    /// The form's name field and OK button; both null while it is closed.
    engine::EditBox* getLoginId() const { return nameField.get(); }
    IconWithText* getOkButton() const;

    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "SelectUserLayer"; }
    void onQuitClicked(engine::Node* sender, engine::TouchPhase phase) override;
    /// Dismisses the form, unless the first student is still to be added.
    void _helpOk_(engine::Node* sender, engine::TouchPhase phase) override;
    void _dismissButtonClicked_2(bool touchStarted) override;

    /// Nothing enforces them: any text is a login.
    static std::string getValidCharacters() { return "abcdefghijklmnopqrstuvwxyz0123456789_"; }
    static std::string getDisplayStudentName(const std::string& name);

private:
    enum class LoginCheck { Valid, Empty, Taken };

    // The list (SelectUserLayer.cpp)

    engine::Sprite* addPopupBackground(int z);
    engine::Button* addHandButton();
    void addNewUserButton();
    void addExistingUsers();
    engine::RefPtr<CustomUIButton> createNameButton(StudentModel& student, int index);
    static std::string getStudentNameBackgroundImageColor(int index);
    void promptNewUserIfNeeded();
    void reinitializeControls();

    void handleLogin(CustomUIButton& tile);
    void handleLoginIdAndGrade(const std::string& login, int gradeId);
    void studentInformationAvailable(const engine::RefPtr<StudentModel>& student);
    void studentSelectedCallback(StudentModel* student);
    void onActualQuit() override;

    void onDeleteStudentRequested(CustomUIButton& tile);
    void deleteStudent(const StudentModel& student);

    // The form (SelectUserLayerForm.cpp)

    void showAddPlayerPopup();
    void addLoginTextField();
    void showKeyboard();
    void addGrades();
    void disableBackButton();
    void enableBackButton() { backButtonEnabled = true; }
    void removeNewLoginControls();
    void loginButtonClicked();
    void createStudent(const std::string& login);
    static LoginCheck validateLoginId(const std::string& login);

    SelectUserDelegate* delegate = nullptr;
    std::string title;
    std::optional<int> exceptStudentId;
    /// Null while the form is closed.
    engine::RefPtr<engine::EditBox> nameField;
    int listedCount = 0;
    bool embedded = false;
    bool canDeleteStudents = false;
    bool isParentalGateCleared = false;
    bool backButtonEnabled = true;
    /// A student has been chosen, and the popup is about to close.
    bool studentChosen = false;
};
