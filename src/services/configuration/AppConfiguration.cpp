/*
 * Forwards calls to the services that own the values and holds no data itself. loadConfiguration
 * copies the shared address and students into the app's own store, and later reads prefer that
 * copy. Changes to the address or the students are written to both stores. Source app details take
 * another path: they are read from the global store, held in memory and then removed from the
 * global store.
 */
#include "services/configuration/AppConfiguration.h"

#include "services/configuration/AppService.h"
#include "services/configuration/LocalStorage.h"
#include "services/configuration/SourceAppService.h"
#include "services/configuration/StudentService.h"
#include "services/configuration/UserService.h"
#include "shell/edition/AppConstants.h"

namespace vantorel::configuration {

AppConfiguration* AppConfiguration::getInstance() {
    static AppConfiguration instance;
    return &instance;
}

void AppConfiguration::loadConfiguration() {
    // Setting up comes first, because both refreshes may write to the local store.
    localStorage::LocalStorage::initializeLocalStorage();
    UserService::refreshLocalStore();
    StudentService::refreshLocalStore();
}

bool AppConfiguration::isFirstUsageOfApp() const {
    return AppService::isAppUsedForFirstTime();
}

void AppConfiguration::incrementAppUsage() {
    AppService::incrementAppUsageCount();
}

int AppConfiguration::getAppUsage() const {
    return AppService::getAppUsage();
}

std::string AppConfiguration::getUserEmail() const {
    // The local copy wins, so an address that another app stores later shows up only after the
    // next loadConfiguration. A removed address is a text of its own and not empty, so it does not
    // lead to the global store.
    const std::string local = UserService::getStoredEmailFromLocalStore();
    return local.empty() ? UserService::getStoredEmailFromGlobalStore() : local;
}

void AppConfiguration::setUserEmail(const std::string& email) {
    UserService::storeEmail(email);
}

void AppConfiguration::addNewStudent(const std::string& name, const std::string& gradeCode, int gradeId) {
    StudentService::addNewStudent({.name = name, .grade = gradeCode, .grade_id = gradeId, .active = true});
}

void AppConfiguration::deleteStudent(const std::string& name, const std::string& gradeCode, int gradeId) {
    // Only the name decides which record is meant; the service ignores the grade and its id and
    // sets the deleted mark itself.
    StudentService::deleteStudent({.name = name, .grade = gradeCode, .grade_id = gradeId, .deleted = true});
}

std::vector<Student> AppConfiguration::getAllStudents() const {
    return StudentService::getAllStudents();
}

bool AppConfiguration::shouldCreateNewStudentForClassRoom() const {
    return StudentService::shouldCreateNewStudent();
}

void AppConfiguration::setCreateNewStudentForClassRoom(bool create) {
    StudentService::setCreateNewStudent(create);
}

std::string AppConfiguration::getUserType() const {
    return AppService::getUserType();
}

void AppConfiguration::setUserType(const std::string& userType) {
    AppService::setUserType(userType);
}

std::string AppConfiguration::getClassCode() const {
    return AppService::getClassCode();
}

void AppConfiguration::setClassCode(const std::string& classCode) {
    AppService::setClassCode(classCode);
}

bool AppConfiguration::loadSourceAppData() {
    const std::string appCode = AppConstants::getAppCode();
    SourceAppDetails details = SourceAppService::getSourceAppDetailsFromGlobalStore(appCode);
    // Leaves details taken over earlier in memory as they are.
    if (details.code.empty())
        return false;
    // Kept in memory before the global entry goes, so that the hand-over is picked up once and not
    // lost.
    SourceAppService::getInstance()->setSourceAppDetailsToLocalStore(std::move(details));
    SourceAppService::deleteSourceAppDetailsFromGlobalStore(appCode);
    return true;
}

bool AppConfiguration::isSourceAppDetailAvailable() const {
    const SourceAppDetails* details = getSourceAppDetails();
    return details && !details->code.empty();
}

const SourceAppDetails* AppConfiguration::getSourceAppDetails() const {
    return SourceAppService::getInstance()->getSourceAppDetailsFromLocalStore();
}

void AppConfiguration::setSourceAppDetails(const std::string& appCode, const SourceAppDetails& details) {
    // The code passed here names the receiving app, while details.code names the sender.
    SourceAppService::setSourceAppDetailsToGlobalStore(appCode, details);
}

void AppConfiguration::deleteSourceAppDetails() {
    SourceAppService::deleteSourceAppDetailsFromGlobalStore(AppConstants::getAppCode());
    SourceAppService::getInstance()->deleteSourceAppDetailsFromLocalStore();
}

} // namespace vantorel::configuration
