#pragma once

#include "services/configuration/SourceAppDetails.h"
#include "services/configuration/Student.h"

#include <string>
#include <vector>

namespace vantorel::configuration {

/// The front of what the maker's apps on one device share (the parent's address and the students) and of this app's
/// launch counter. Every call goes to the host's stores; without them the device seems fresh. Main thread only.
class AppConfiguration {
public:
    static AppConfiguration* getInstance();

    /// Brings what other apps have shared into this app's own store.
    void loadConfiguration();

    /// True until the first launch has been counted.
    bool isFirstUsageOfApp() const;
    void incrementAppUsage();
    int getAppUsage() const;

    /// "email_removed" once the address has been cleared.
    std::string getUserEmail() const;
    void setUserEmail(const std::string& email);

    /// Adds or revives the student, as the only active one.
    void addNewStudent(const std::string& name, const std::string& gradeCode, int gradeId);
    void deleteStudent(const std::string& name, const std::string& gradeCode, int gradeId);
    /// Includes those marked as deleted.
    std::vector<Student> getAllStudents() const;

    // This platform keeps no classroom values.
    bool shouldCreateNewStudentForClassRoom() const;
    void setCreateNewStudentForClassRoom(bool create);
    std::string getUserType() const;
    void setUserType(const std::string& userType);
    std::string getClassCode() const;
    void setClassCode(const std::string& classCode);

    /// Takes over the details that a sibling app left for this one, and tells whether there were any.
    bool loadSourceAppData();
    bool isSourceAppDetailAvailable() const;
    /// Null without details; valid until they are loaded again or deleted.
    const SourceAppDetails* getSourceAppDetails() const;
    /// Leaves details for the app with that code.
    void setSourceAppDetails(const std::string& appCode, const SourceAppDetails& details);
    void deleteSourceAppDetails();
};

} // namespace vantorel::configuration
