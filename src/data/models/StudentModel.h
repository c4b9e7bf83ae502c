#pragma once

#include "data/models/BaseModel.h"

#include <map>
#include <string>

class GradeModel;
class UserModel;

/// A child who plays.
class StudentModel : public BaseModel {
public:
    static engine::RefPtr<StudentModel> create();

    /// Takes the columns in table order.
    void setValues(int id, std::string newFirstname, std::string newLastname, std::string newLogin,
                   std::string newGender, int newPrimaryCoachId, int newGradeId, std::string newRemoteId);

    const std::string& getFirstname() const { return firstname; }
    void setFirstname(std::string value) { firstname = std::move(value); }
    const std::string& getLastname() const { return lastname; }
    void setLastname(std::string value) { lastname = std::move(value); }
    const std::string& getLogin() const { return login; }
    void setLogin(std::string value) { login = std::move(value); }
    const std::string& getGender() const { return gender; }
    void setGender(std::string value) { gender = std::move(value); }
    const std::string& getRemoteId() const { return remoteId; }
    void setRemoteId(std::string value) { remoteId = std::move(value); }

    /// True only on the model that `findOrCreateStudentAndGrade` returns after creating the row.
    bool getIsNew() const { return isNew; }
    void setIsNew(bool value) { isNew = value; }

    /// Null while the grade has no row.
    GradeModel* getGrade() const;
    /// The code of the student's grade, or "unknown" while the grade has no row.
    std::string getGradeCode() const;
    int getGradeId() const { return gradeId; }
    /// The parent.
    UserModel* getPrimaryCoach() const;

    /// Adds what analytics events say about a student, and returns the same properties.
    std::map<std::string, std::string>& addKeyProperties(std::map<std::string, std::string>& properties) const;

private:
    std::string firstname;
    std::string lastname;
    std::string login;
    std::string gender;
    int primaryCoachId = 0;
    int gradeId = 0;
    std::string remoteId;
    bool isNew = false;
    Relation<UserModel> primaryCoach;
    Relation<GradeModel> grade;
};
