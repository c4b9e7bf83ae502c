#pragma once

#include <string>

/// Reads and changes a database file behind the game's back, through a connection of its own.
namespace support::sql {

/// Makes the file when it is missing.
void execute(const std::string& path, const std::string& script);

/// The rows joined by "; ", their columns by "|", with "null" for NULL.
std::string query(const std::string& path, const std::string& statement);

/// The schema and every row of every table, for comparing.
std::string dump(const std::string& path);

} // namespace support::sql
