#pragma once

#include "services/configuration/global/GlobalStorage.h"
#include "shell/SharedConstants.h"

namespace vantorel::configuration {

/// The student list's JSON text in the global store.
class StudentGlobalServiceHandler {
public:
    static std::string getStoredStudents() {
        const std::string text = GlobalStorage::getItem(SharedConstants::Configuration::Students);
        return text.empty() ? "[]" : text;
    }
    static void storeStudents(const std::string& text) {
        GlobalStorage::setItem(SharedConstants::Configuration::Students, text);
    }

    // This platform keeps no classroom values.
    static bool shouldCreateNewStudent() { return false; }
    static void setCreateNewStudent(bool /*create*/) {}
};

} // namespace vantorel::configuration
