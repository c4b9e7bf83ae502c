#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace SQLite {
class Statement;
}

class Database;

/// A prepared statement with typed parameters and columns. It runs only when told to, never on destruction, and must
/// not outlive its database. Every failure is a `DatabaseError`.
class Statement {
public:
    Statement(const Database& database, const std::string& sql);
    Statement(Statement&& other) noexcept;
    ~Statement();

    /// Each value goes to the next parameter.
    void bind(int value);
    void bind(double value);
    void bind(const std::string& value);
    template <class... Types>
    void bind(const std::variant<Types...>& value) {
        std::visit([this](const auto& held) { this->bind(held); }, value);
    }
    template <class Value>
    void bind(const std::vector<Value>& values) {
        for (const Value& value : values)
            bind(value);
    }

    /// Runs to the end and ignores any rows.
    void run();

    /// Runs to the end and returns the rows, their columns taken by position. NULL reads as 0 or the empty text.
    template <class... Columns>
    std::vector<std::tuple<Columns...>> rows() {
        std::vector<std::tuple<Columns...>> result;
        while (step()) {
            int index = 0;
            std::apply([&](Columns&... columns) { (read(index++, columns), ...); }, result.emplace_back());
        }
        return result;
    }

    /// The first column of the first row.
    template <class Column>
    Column valueOr(Column fallback) {
        if (step())
            read(0, fallback);
        return fallback;
    }

private:
    bool step();
    void read(int index, int& value) const;
    void read(int index, float& value) const;
    void read(int index, std::string& value) const;

    const Database& database;
    std::unique_ptr<SQLite::Statement> statement;
    int boundCount = 0;
};
