/*
 * Reads the student list from JSON, changes it in memory and writes the whole list back. Reading
 * goes through getObjectVectorFromJsonArray, which skips elements that are no objects and merges
 * repeated names, so the code after it can rely on one record per name. A change starts from the
 * local list if that has entries, and the result replaces the list in both stores;
 * refreshLocalStore therefore belongs before the changes, to bring in what other apps wrote.
 */
#include "services/configuration/StudentService.h"

#include "engine/io/Json.h"
#include "services/configuration/LocalStorage.h"
#include "services/configuration/global/StudentGlobalServiceHandler.h"
#include "shell/SharedConstants.h"
#include "shell/platform/CLSLOG.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Json;
using vantorel::localStorage::LocalStorage;

namespace vantorel::configuration {

namespace {

constexpr const char* StoreKey = SharedConstants::Configuration::Students;
constexpr const char* NameKey = "name";
constexpr const char* GradeKey = "grade";
constexpr const char* GradeIdKey = "grade_id";
constexpr const char* ActiveKey = "active";
constexpr const char* DeletedKey = "deleted";

// Works on bytes and without a locale: "AB" and "Ab" both give "ab", while accented letters stay
// as they are.
std::string foldCase(std::string name) {
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return name;
}

auto findByName(std::vector<Student>& students, const std::string& name) {
    // The iterator points into the caller's vector, so the record can be edited in place, but
    // adding to the vector may invalidate it.
    return std::ranges::find(students, foldCase(name), [](const Student& student) { return foldCase(student.name); });
}

Json parseOrNull(const std::string& text) {
    return Json::parse(text).value_or(Json());
}

std::string readText(const Json& element, const char* key) {
    const Json* value = element.find(key);
    // asText throws on arrays and objects, so these read as the empty text; otherwise one odd
    // field would cost the whole list.
    return value && !value->isArray() && !value->isObject() ? value->asText() : "";
}

Student readStudent(const Json& element) {
    Student student{.name = readText(element, NameKey),
                    .grade = readText(element, GradeKey),
                    .active = element[ActiveKey].boolOr(false),
                    .deleted = element[DeletedKey].boolOr(false)};
    // A number too large for a double arrives clamped, and counts as none.
    const Json& gradeId = element[GradeIdKey];
    // In all other cases the id stays at its default of 1.
    if (gradeId.isNumber() && std::abs(gradeId.asDouble()) < std::numeric_limits<double>::max())
        student.grade_id = gradeId.asInt();
    return student;
}

} // namespace

void StudentService::refreshLocalStore() {
    const Json global = parseOrNull(StudentGlobalServiceHandler::getStoredStudents());
    // An empty global store arrives here as "[]", which is an array and so does replace the local
    // list. Only text that is broken or no array leaves the local list alone.
    if (!global.isArray())
        return;
    // The trip through the vector cleans the list, so the local store receives it with repeated
    // names already merged.
    const std::string text = getJsonArrayFromObjectVector(getObjectVectorFromJsonArray(global)).dump();
    CLSLOG("Students: %s", text.c_str());
    LocalStorage::setItemInLocalStore(StoreKey, text);
}

StudentService::Students StudentService::getStudentsFromGlobalStore() {
    return getObjectVectorFromJsonArray(parseOrNull(StudentGlobalServiceHandler::getStoredStudents()));
}

StudentService::Students StudentService::getStudentsFromLocalStore() {
    return getObjectVectorFromJsonArray(parseOrNull(LocalStorage::getItemFromLocalStore(StoreKey)));
}

StudentService::Students StudentService::getAllStudents() {
    const Students local = getStudentsFromLocalStore();
    // Deleted students count as entries, so a local list that holds nothing else still keeps the
    // global one from being read.
    return local.empty() ? getStudentsFromGlobalStore() : local;
}

void StudentService::addNewStudent(const Student& student) {
    Students students = getAllStudents();
    for (Student& other : students)
        other.active = false;

    const auto known = findByName(students, student.name);
    // The reference is taken after the vector has grown, so it stays valid for the writes below.
    Student& record = known != students.end() ? *known : students.emplace_back();
    // Replaces the whole record in its old place. With a deleted "Ab" stored, adding "AB" with
    // grade_id 2 leaves one record "AB" with grade_id 2, active and no longer deleted.
    record = student;
    record.active = true;
    record.deleted = false;
    saveStudentList(students);
}

void StudentService::deleteStudent(const Student& student) {
    Students students = getAllStudents();
    if (const auto record = findByName(students, student.name); record != students.end()) {
        // Read before the flag is cleared below, since only the loss of the active student calls
        // for a successor.
        const bool wasActive = record->active;
        record->name = student.name;
        record->active = false;
        record->deleted = true;

        // Searched after the record is marked as deleted, so that it cannot succeed itself. With A
        // active, B deleted and C left, deleting A makes C active.
        const auto successor = std::ranges::find(students, false, &Student::deleted);
        if (wasActive && successor != students.end())
            successor->active = true;
    }
    // Also runs when no name matched, and then writes the list as it was read to both stores.
    saveStudentList(students);
}

bool StudentService::shouldCreateNewStudent() {
    return StudentGlobalServiceHandler::shouldCreateNewStudent();
}

void StudentService::setCreateNewStudent(bool create) {
    StudentGlobalServiceHandler::setCreateNewStudent(create);
}

void StudentService::saveStudentList(const Students& students) {
    const std::string text = getJsonArrayFromObjectVector(students).dump();
    CLSLOG("updated Students: %s", text.c_str());
    LocalStorage::setItemInLocalStore(StoreKey, text);
    StudentGlobalServiceHandler::storeStudents(text);
}

Json StudentService::getJsonArrayFromObjectVector(const Students& students) {
    Json array = Json::array();
    for (const Student& student : students) {
        array.append(Json::Object{{NameKey, student.name},
                                  {GradeKey, student.grade},
                                  {GradeIdKey, student.grade_id},
                                  {ActiveKey, student.active},
                                  {DeletedKey, student.deleted}});
    }
    return array;
}

StudentService::Students StudentService::getObjectVectorFromJsonArray(const Json& array) {
    Students students;
    // Holds indexes and not pointers, because push_back may move the records.
    std::map<std::string, std::size_t> placeByName;
    for (const Json& element : array.getElements()) {
        if (!element.isObject())
            continue;
        Student student = readStudent(element);
        const auto [place, isNew] = placeByName.try_emplace(foldCase(student.name), students.size());
        if (isNew) {
            students.push_back(std::move(student));
        } else {
            Student& earlier = students[place->second];
            // A merged student counts as deleted only if every element of that name was; the other
            // fields come from the last one. A deleted "Ab" followed by a living "AB" gives a
            // living "AB" in the first one's place. The flag must be worked out before the earlier
            // record is overwritten.
            student.deleted = student.deleted && earlier.deleted;
            earlier = std::move(student);
        }
    }
    return students;
}

} // namespace vantorel::configuration
