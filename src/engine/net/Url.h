#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An absolute address. Those of the web ("http", "https") and of files are taken apart; of any other kind, such as
/// "mailto:", only the scheme and the text are known.
class Url {
public:
    /// Nothing for a malformed or relative address.
    static std::optional<Url> parse(std::string_view text);
    /// The "file://" address of an absolute path.
    static std::string ofFile(std::string_view path);

    enum class HexDigits { Upper, Lower };

    /// Makes a text safe as one value of a query: every byte but letters, digits and "-._~" becomes "%" and two
    /// hexadecimal digits.
    static std::string encode(std::string_view text, HexDigits digits = HexDigits::Upper);
    static std::string decode(std::string_view text);

    /// Where a link leads from a document at this address.
    std::optional<Url> resolve(std::string_view reference) const;

    const std::string& getText() const { return text; }
    /// In lower case, as is the host.
    const std::string& getScheme() const { return scheme; }
    const std::string& getHost() const { return host; }
    /// Decoded, and without "." and "..".
    const std::string& getPath() const { return path; }
    const std::string& getQuery() const { return query; }
    const std::string& getFragment() const { return fragment; }

    bool isWeb() const { return scheme == "http" || isSecure(); }
    bool isSecure() const { return scheme == "https"; }
    bool isFile() const { return scheme == "file"; }

    /// Whether this has the site's scheme, host and port. A site of files is a folder, and this must lie inside it.
    bool belongsTo(const Url& site) const;
    /// Whether the two differ in their fragments at most.
    bool isSameDocument(const Url& other) const;

    /// For the log: without the user, the password and the query, which may be secrets.
    std::string describe() const;

private:
    static std::optional<Url> combine(const std::string& base, std::string_view reference);

    std::string text;
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;
    std::string query;
    std::string fragment;
};

} // namespace engine
