/*
 * Wraps an SQLite statement so that preparing, binding, stepping and reading all go through the
 * database's error reporting. Values are bound first, then the rows are stepped through. Nothing
 * resets the statement or its count of bound values, so an object serves for one execution.
 */
#include "data/sql/Statement.h"

#include "data/sql/Database.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

Statement::Statement(const Database& owner, const std::string& sql) : database(owner) {
    database.reportingErrors([&] { statement = std::make_unique<SQLite::Statement>(*database.connection, sql); });
}

// Defaulted here because the header only declares SQLite::Statement, and the unique_ptr needs the
// complete type to delete it.
Statement::Statement(Statement&& other) noexcept = default;
Statement::~Statement() = default;

void Statement::bind(int value) {
    // SQLite numbers parameters from 1, hence the increment before use; columns start at 0.
    database.reportingErrors([&] { statement->bind(++boundCount, value); });
}

void Statement::bind(double value) {
    database.reportingErrors([&] { statement->bind(++boundCount, value); });
}

void Statement::bind(const std::string& value) {
    database.reportingErrors([&] { statement->bind(++boundCount, value); });
}

void Statement::run() {
    while (step()) {
    }
}

bool Statement::step() {
    bool hasRow = false;
    database.reportingErrors([&] { hasRow = statement->executeStep(); });
    return hasRow;
}

void Statement::read(int index, int& value) const {
    database.reportingErrors([&] { value = statement->getColumn(index).getInt(); });
}

void Statement::read(int index, float& value) const {
    database.reportingErrors([&] { value = static_cast<float>(statement->getColumn(index).getDouble()); });
}

void Statement::read(int index, std::string& value) const {
    database.reportingErrors([&] { value = statement->getColumn(index).getString(); });
}
