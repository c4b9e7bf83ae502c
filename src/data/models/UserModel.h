#pragma once

#include "data/models/BaseModel.h"

#include <ctime>
#include <optional>
#include <string>

/// The parent, to whom every student belongs.
class UserModel : public BaseModel {
public:
    static engine::RefPtr<UserModel> create();

    /// Takes the columns in table order.
    void setValues(int id, std::string newEmail, std::string newFirstname, std::string newLastname,
                   std::string newPassword, int newIsWithOffers, int newIsVerified, std::string newRemoteId);

    const std::string& getEmail() const { return email; }
    void setEmail(std::string value) { email = std::move(value); }
    const std::string& getFirstname() const { return firstname; }
    void setFirstname(std::string value) { firstname = std::move(value); }
    const std::string& getLastname() const { return lastname; }
    void setLastname(std::string value) { lastname = std::move(value); }
    const std::string& getPassword() const { return password; }
    void setPassword(std::string value) { password = std::move(value); }
    int getIsWithOffers() const { return isWithOffers; }
    void setIsWithOffers(int value) { isWithOffers = value; }
    int getIsVerified() const { return isVerified; }
    void setIsVerified(int value) { isVerified = value; }
    const std::string& getRemoteId() const { return remoteId; }
    void setRemoteId(std::string value) { remoteId = std::move(value); }

    /// Not stored.
    const std::optional<std::tm>& getLastLogin() const { return lastLogin; }
    void setLastLogin(const std::optional<std::tm>& value) { lastLogin = value; }

    bool hasEmail() const { return !email.empty(); }
    bool isEmailVerified() const { return isVerified == 1; }
    /// Whether the address differs from the placeholder, which an empty one does.
    bool hasValidEmail() const;
    /// The placeholder that stands in for the address until the parent gives one.
    std::string getDummyEmail() const { return dummyEmailFor(firstname); }
    static std::string dummyEmailFor(const std::string& name);

private:
    std::string email;
    std::string firstname;
    std::string lastname;
    std::string password;
    int isWithOffers = 0;
    int isVerified = 0;
    std::string remoteId;
    std::optional<std::tm> lastLogin;
};
