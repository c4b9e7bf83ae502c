/*
 * Keeps the logged-in student's id and login in memory and mirrors them, with the names and the
 * grade code, in the engine's settings. The getters of the two cached values read the settings
 * only while the cache is empty, which is how a session survives a restart. Beginning or ending a
 * session therefore has to change both places. The parent's e-mail address isn't held here but
 * goes through the user facade.
 */
#include "shell/settings/Session.h"

#include "data/FacadeFactory.h"
#include "engine/core/NotificationCenter.h"
#include "engine/io/Settings.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/DeploymentSettings.h"

using namespace engine;
namespace Setting = SharedConstants::Setting;

namespace {

UserFacade& users() {
    return *FacadeFactory::getSharedUserFacadeInstance();
}

} // namespace

Session* Session::getSharedInstance() {
    static Session instance;
    return &instance;
}

// `student` must not be null.
void Session::beginSessionFor(const StudentModel* student) {
    cachedStudentId = student->getEntityId();
    cachedLogin = student->getLogin();

    Settings& settings = Settings::instance();
    settings.setInt(Setting::StudentId, cachedStudentId);
    settings.setString(Setting::StudentLogin, cachedLogin);
    settings.setString(Setting::StudentFirstName, student->getFirstname());
    settings.setString(Setting::StudentLastName, student->getLastname());
    // A student without a grade leaves the previous grade code in the settings.
    if (const GradeModel* grade = student->getGrade())
        settings.setString(Setting::StudentGradeCode, grade->getCode());
    settings.flush();

    // Posted last, so that observers already find the new student in the cache and the settings.
    notifications().post(SharedConstants::Notification::ActiveUserChanged);
}

void Session::terminateSession() {
    // Removing the settings alone would not be enough, since the getters would go on returning the
    // cached student. No notification is posted.
    cachedStudentId = -1;
    cachedLogin.clear();
    for (const char* key :
         {Setting::StudentId, Setting::StudentLogin, Setting::StudentFirstName, Setting::StudentLastName})
        Settings::instance().remove(key);
    Settings::instance().flush();
}

void Session::terminateSessionForLogin(const std::string& login) {
    if (getLoggedInStudentLogin() == login)
        terminateSession();
}

bool Session::isStudentLoggedIn() {
    return getLoggedInStudentId() > 0;
}

RefPtr<StudentModel> Session::getLoggedInStudent() {
    return FacadeFactory::getSharedStudentFacadeInstance()->findByEntityId(getLoggedInStudentId());
}

int Session::getLoggedInStudentId() {
    // Both the start value -1 and a stored 0 lead here, so the settings are read again on each
    // call until somebody logs in.
    if (cachedStudentId <= 0)
        cachedStudentId = Settings::instance().getInt(Setting::StudentId);
    return cachedStudentId;
}

std::string Session::getLoggedInStudentLogin() {
    if (cachedLogin.empty())
        cachedLogin = Settings::instance().getString(Setting::StudentLogin);
    return cachedLogin;
}

std::string Session::getLoggedInStudentFirstName() const {
    return Settings::instance().getString(Setting::StudentFirstName);
}

std::string Session::getLoggedInStudentGradeCode() const {
    return Settings::instance().getString(Setting::StudentGradeCode);
}

bool Session::isLevelTesterLogin() {
    return getLoggedInStudentLogin() == DeploymentSettings::current().levelTesterLogin;
}

bool Session::isSearchAdsTesterLogin() {
    return getLoggedInStudentLogin() == DeploymentSettings::current().searchAdsTesterLogin;
}

void Session::setBackgroundMusic(const std::optional<std::string>& track) {
    if (track)
        backgroundMusic = *track;
}

void Session::setLanguage(const std::string& code) {
    Settings::instance().setString(Setting::SelectedLanguage, code);
    Settings::instance().flush();
}

std::optional<std::string> Session::getLanguage() const {
    std::string code = Settings::instance().getString(Setting::SelectedLanguage);
    // An empty code counts as no choice, so setLanguage("") takes the choice back.
    return code.empty() ? std::nullopt : std::optional(std::move(code));
}

std::string Session::getUserCurriculumCode() const {
    return AppDetails::isUserCountryIndia() ? "CBSE" : "CORE";
}

void Session::subscribeUserWithOffers(const std::string& email, bool wantsOffers) {
    // Makes sure that there is a parent for updateUser() to change.
    users().createParentIfNoneExists();
    users().updateUser(email, wantsOffers);
    notifications().post(SharedConstants::Notification::UserIdentifiedByEmail);
    CLSLOG("Set of subscription finished!");
}

void Session::removeEmailSubscriptions() {
    // The argument is evaluated first, so the parent exists by the time of the update. The wish
    // for offers is withdrawn too.
    users().updateUser(users().createParentIfNoneExists()->getDummyEmail(), false);
}

std::string Session::getSubscriptionEmail() const {
    // Asking creates a parent if there is none, although the method is const.
    const auto parent = users().createParentIfNoneExists();
    return parent->hasValidEmail() ? parent->getEmail() : "";
}
