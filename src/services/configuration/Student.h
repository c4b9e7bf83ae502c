#pragma once

#include <string>

namespace vantorel::configuration {

/// A child in the list that the maker's apps share.
struct Student {
    /// The first name, which is also the login.
    std::string name;
    /// A grade code such as "KG".
    std::string grade;
    int grade_id = 1;
    /// The student last created or added again in any of the apps.
    bool active = false;
    /// Deleted students stay in the list, so that every app learns of it.
    bool deleted = false;

    bool operator==(const Student&) const = default;
};

} // namespace vantorel::configuration
