#pragma once

#include "engine/core/RefPtr.h"

#include <optional>
#include <string>

class StudentModel;

/// Who is playing, and in which language. Both are kept across launches.
class Session {
public:
    static Session* getSharedInstance();

    /// Posts "active_user_changed".
    void beginSessionFor(const StudentModel* student);
    /// Forgets the student, but for the grade code.
    void terminateSession();
    void terminateSessionForLogin(const std::string& login);

    bool isStudentLoggedIn();
    /// Null when nobody is logged in.
    engine::RefPtr<StudentModel> getLoggedInStudent();
    /// 0 when nobody is logged in.
    int getLoggedInStudentId();
    std::string getLoggedInStudentLogin();
    std::string getLoggedInStudentFirstName() const;
    std::string getLoggedInStudentGradeCode() const;

    bool isLevelTesterLogin();
    bool isSearchAdsTesterLogin();

    /// The track of the current screen; it is not kept across launches. No track changes nothing.
    void setBackgroundMusic(const std::optional<std::string>& track);
    const std::string& getBackgroundMusic() const { return backgroundMusic; }

    void setLanguage(const std::string& code);
    /// Nothing until a language was chosen.
    std::optional<std::string> getLanguage() const;

    std::string getUserCurriculumCode() const;

    void subscribeUserWithOffers(const std::string& email, bool wantsOffers);
    /// Puts the placeholder in place of the parent's address.
    void removeEmailSubscriptions();
    /// Empty unless the parent has given an address.
    std::string getSubscriptionEmail() const;

private:
    int cachedStudentId = -1;
    std::string cachedLogin;
    std::string backgroundMusic;
};
