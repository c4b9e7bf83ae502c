/*
 * Passes a new student's first name and grade code to the app configuration; gradeId goes through
 * unchanged even when the student is null.
 */
#include "shell/migration/StudentUtils.h"

#include "data/models/StudentModel.h"
#include "services/configuration/AppConfiguration.h"

void StudentUtils::updateAppConfigurationForNewStudent(int gradeId, const StudentModel* student) {
    const std::string unknown = "unknown";
    vantorel::configuration::AppConfiguration::getInstance()->addNewStudent(
        student ? student->getFirstname() : unknown, student ? student->getGradeCode() : unknown, gradeId);
}
