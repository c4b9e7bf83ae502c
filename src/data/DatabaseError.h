#pragma once

#include <stdexcept>
#include <string>

/// A failure of the player data store. The message names the file and is fit to show to a parent.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& path, const std::string& reason);

    /// SQLite's primary result code, which tells the kind of failure.
    int getResultCode() const { return resultCode; }
    /// Whether the statement did not fit the schema, as opposed to the file or the disk failing.
    bool isRefusedStatement() const;
    /// Whether the disk is full, write-protected or failing, as opposed to the file being damaged.
    bool isDiskFailure() const;

private:
    int resultCode;
};
