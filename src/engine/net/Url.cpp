#include "engine/net/Url.h"

#include "engine/io/TextParsing.h"
#include "engine/net/Libcurl.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(Libcurl::free)>;

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// Empty for a relative reference.
std::string schemeOf(std::string_view reference) {
    const std::string start = lowerCase(std::string(reference.substr(0, reference.find(':'))));
    const bool isScheme = start.size() < reference.size() &&
                          start.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos;
    return isScheme ? start : "";
}

std::string partOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl().url_get(url, part, &text, flags);
    return text ? CurlText(text, curl().free).get() : "";
}

/// Pages often leave spaces and letters beyond ASCII in their links.
std::string withPrintableAsciiOnly(std::string_view reference) {
    std::string result;
    for (const char& byte : reference)
        result += byte > ' ' && byte <= '~' ? std::string(1, byte) : Url::encode({&byte, 1});
    return result;
}

} // namespace

std::optional<Url> Url::parse(std::string_view text) {
    return combine("", text);
}

std::optional<Url> Url::resolve(std::string_view reference) const {
    reference = trimmed(reference);
    if (!reference.empty() && !reference.starts_with('#'))
        return combine(text, reference);
    return parse(text.substr(0, text.find('#')).append(reference));
}

std::optional<Url> Url::combine(const std::string& base, std::string_view reference) {
    Url url;
    url.text = withPrintableAsciiOnly(trimmed(reference));
    url.scheme = schemeOf(url.text);
    const bool relative = url.scheme.empty();
    if (!relative && !url.isWeb() && !url.isFile())
        return url;

    const std::unique_ptr<CURLU, decltype(Libcurl::url_cleanup)> parts(curl().url(), curl().url_cleanup);
    const auto set = [&](const std::string& to) { return curl().url_set(parts.get(), CURLUPART_URL, to.c_str(), 0); };
    if ((relative && (base.empty() || set(base) != CURLUE_OK)) || set(url.text) != CURLUE_OK)
        return std::nullopt;

    url.scheme = partOf(parts.get(), CURLUPART_SCHEME);
    url.host = lowerCase(partOf(parts.get(), CURLUPART_HOST));
    url.port = partOf(parts.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    const std::string encodedPath = partOf(parts.get(), CURLUPART_PATH);
    url.path = std::filesystem::path(decode(encodedPath)).lexically_normal();
    url.query = partOf(parts.get(), CURLUPART_QUERY);
    url.fragment = decode(partOf(parts.get(), CURLUPART_FRAGMENT));
    url.text = partOf(parts.get(), CURLUPART_URL);
    if (url.path.find('\0') != std::string::npos)
        return std::nullopt;
    return url;
}

std::string Url::ofFile(std::string_view path) {
    std::string address = "file:/";
    for (const std::string_view name : split(path, '/'))
        address += '/' + encode(name);
    return address;
}

std::string Url::encode(std::string_view text, HexDigits digits) {
    // By hand, since the start needs it and must not load libcurl.
    const std::string_view hex = digits == HexDigits::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    constexpr std::string_view Unreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (Unreserved.find(static_cast<char>(byte)) != std::string_view::npos)
            encoded += static_cast<char>(byte);
        else
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
    }
    return encoded;
}

std::string Url::decode(std::string_view text) {
    // A length of 0 would have curl look for a terminator.
    if (text.empty())
        return {};
    int length = 0;
    const CurlText decoded(curl().easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length),
                           curl().free);
    return decoded ? std::string(decoded.get(), length) : "";
}

bool Url::belongsTo(const Url& site) const {
    if (isFile() && site.isFile())
        return path.starts_with(site.path.ends_with('/') ? site.path : site.path + '/');
    return isWeb() && scheme == site.scheme && host == site.host && port == site.port;
}

bool Url::isSameDocument(const Url& other) const {
    return text.substr(0, text.find('#')) == other.text.substr(0, other.text.find('#'));
}

std::string Url::describe() const {
    return isWeb() || isFile() ? scheme + "://" + host + withPrintableAsciiOnly(path) : scheme + ':';
}

} // namespace engine
