/*
 * Holds the separate steps that bring an installation's data up to date: sharing the parent and
 * students, dropping stored choices and assets, and adding curriculum content. The steps do not
 * call one another, and nothing here records which of them have run, so the caller has to keep
 * track.
 */
#include "data/AppMigrations.h"

#include "data/FacadeFactory.h"
#include "data/SQLDataStore.h"
#include "data/migrations/CurriculumMigration.h"
#include "engine/io/Settings.h"
#include "services/configuration/AppConfiguration.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/VantorelAssetManager.h"
#include "shell/platform/CLSLOG.h"
#include "shell/settings/Session.h"

using vantorel::configuration::AppConfiguration;

namespace {

void share(const StudentModel& student) {
    AppConfiguration::getInstance()->addNewStudent(student.getFirstname(), student.getGradeCode(),
                                                   student.getGradeId());
}

} // namespace

void AppMigrations::addExistingUserAndStudentInGlobalDB() {
    CLSLOG("running actual migration");
    // The facades below need an open database. Passing false keeps an existing one instead of
    // copying the seed over it.
    SQLDataStore::bootstrapPersistantStoreIfRequired(false);

    const auto parent = FacadeFactory::getSharedUserFacadeInstance()->createParentIfNoneExists();
    // Without a valid address the shared one is left as it is.
    if (parent->hasValidEmail())
        AppConfiguration::getInstance()->setUserEmail(parent->getEmail());

    for (const auto& student : FacadeFactory::getSharedStudentFacadeInstance()->fetchAllStudents())
        share(*student);
    // The student shared last becomes the active one.
    if (const auto student = Session::getSharedInstance()->getLoggedInStudent())
        share(*student);
}

void AppMigrations::resetCurrentLanguage() {
    engine::Settings& settings = engine::Settings::instance();
    settings.remove(SharedConstants::Setting::SelectedLanguage);
    settings.flush();
}

void AppMigrations::handleAssetUpgrade() {
    VantorelAssetManager::getInstance()->purgeRemoteAssets();
}

void AppMigrations::deleteSourceAppDetails() {
    AppConfiguration::getInstance()->deleteSourceAppDetails();
}

void AppMigrations::migrateFractionAndDecimals() {
    CurriculumMigration::run("vantorel-db-migration_fnd.sqlite", "Updating the Domains table",
                             [](CurriculumMigration& migration) { migration.addFractionsAndDecimals(); });
}

void AppMigrations::migrateGeometryKGAndTablesAndDivisionTill12() {
    // Both additions belong to one run, so a failure in the second also undoes the geometry.
    CurriculumMigration::run("vantorel-db-migration_g.sqlite", "Updating the Topics table",
                             [](CurriculumMigration& migration) {
                                 migration.addGeometry();
                                 migration.addKindergartenAndTablesTill12();
                             });
}
