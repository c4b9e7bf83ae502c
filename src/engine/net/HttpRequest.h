#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    /// Empty when the transfer broke off.
    std::string body{};
    std::string contentType{};
    /// Where a redirect that was not followed leads.
    std::string redirectUrl{};
    /// Why the transfer broke off; empty when it did not. It never holds the address's query.
    std::string error{};

    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
    std::string describeFailure() const { return error.empty() ? "HTTP status " + std::to_string(status) : error; }
};

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::string body{};
    /// Whole lines, as in "Accept: text/html".
    std::vector<std::string> headers{};

    /// Never from "https" to "http".
    bool followsRedirects = true;
    /// The time for the whole transfer.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer body, counted after decompression, breaks the transfer off.
    std::size_t maxBodySize = std::size_t{8} << 20;

    /// Once a stop is requested on the main thread, neither callback runs any more.
    std::stop_token stop{};
    /// Hears each new percentage, if the server tells the length. On the main thread, as is the response.
    std::function<void(int percent)> onProgress{};
    std::function<void(HttpResponse response)> onResponse{};
};

} // namespace engine
