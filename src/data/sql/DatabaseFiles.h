#pragma once

#include <string>

namespace DatabaseFiles {

/// The name of the player database, and of the seed that it starts from.
inline constexpr const char* Name = "vantorel-db.sqlite";

/// Puts a checked copy of the seed database at `path`, in place of any database there, which must not be open.
/// Throws a `DatabaseError` on failure, and then has changed nothing.
void copySeedTo(const std::string& path);

/// Removes a closed database together with its journals.
void remove(const std::string& path);

} // namespace DatabaseFiles
