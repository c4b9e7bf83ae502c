/*
 * Pairs a login with a grade and offers no setters; the getters return references, valid only
 * while the profile lives.
 */
#pragma once

#include <string>

namespace vantorel::analytics {

class StudentProfile {
public:
    StudentProfile(std::string login, std::string grade) : login(std::move(login)), grade(std::move(grade)) {}

    const std::string& getLogin() const { return login; }
    const std::string& getGrade() const { return grade; }

private:
    std::string login;
    std::string grade;
};

} // namespace vantorel::analytics
