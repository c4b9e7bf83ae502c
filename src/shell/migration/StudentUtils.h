#pragma once

class StudentModel;

class StudentUtils {
public:
    /// Tells the maker's other apps of a new student. What is not known, the student included, goes as "unknown".
    static void updateAppConfigurationForNewStudent(int gradeId, const StudentModel* student);
};
