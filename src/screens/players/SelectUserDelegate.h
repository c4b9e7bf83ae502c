#pragma once

class StudentModel;

/// A screen that hosts the player popup.
class SelectUserDelegate {
public:
    /// The student was chosen or has just been created; logging in is up to the host.
    virtual void studentSelected(StudentModel* student) = 0;
    /// The back button was pressed. Answers whether the popup may close.
    virtual bool studentSelectionCanceled() = 0;

protected:
    ~SelectUserDelegate() = default;
};
