#pragma once

#include "engine/core/RefCounted.h"

#include <string>

class StudentModel;

/// Where a student's progress report goes. The caller keeps the student alive.
class EmailReportData : public engine::RefCounted {
public:
    bool initWithEmailWithStudent(std::string newEmail, StudentModel* newStudent) {
        setEmail(std::move(newEmail));
        setStudent(newStudent);
        return true;
    }

    const std::string& getEmail() const { return email; }
    void setEmail(std::string value) { email = std::move(value); }
    StudentModel* getStudent() const { return student; }
    void setStudent(StudentModel* value) { student = value; }

private:
    std::string email;
    StudentModel* student = nullptr;
};
