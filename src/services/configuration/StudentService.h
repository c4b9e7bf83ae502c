#pragma once

#include "services/configuration/Student.h"

#include <string>
#include <vector>

namespace engine {
class Json;
}

namespace vantorel::configuration {

/// The shared student list, kept as JSON in both stores. Names match ignoring the case of ASCII letters.
/// What the stores hold is not trusted: a text that is no JSON array reads as an empty list.
class StudentService {
public:
    using Students = std::vector<Student>;

    /// Replaces the local list by the global one, unless that cannot be read.
    static void refreshLocalStore();

    static Students getStudentsFromGlobalStore();
    static Students getStudentsFromLocalStore();
    /// The local list, or the global one while that is empty.
    static Students getAllStudents();

    /// Adds or revives the student, as the only active one.
    static void addNewStudent(const Student& student);
    /// If the student was the active one, the first who is left takes over.
    static void deleteStudent(const Student& student);

    static bool shouldCreateNewStudent();
    static void setCreateNewStudent(bool create);

private:
    static void saveStudentList(const Students& students);
    static engine::Json getJsonArrayFromObjectVector(const Students& students);
    /// Elements of one name are merged into the first of them.
    static Students getObjectVectorFromJsonArray(const engine::Json& array);
};

} // namespace vantorel::configuration
