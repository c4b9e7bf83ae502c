#pragma once

#include "engine/net/HttpRequest.h"

#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class HttpTransfer;

/// Runs "http" and "https" requests side by side on a thread of its own, with certificates checked.
class HttpClient {
public:
    /// The first call starts libcurl and the thread, so a game that never asks pays for neither.
    static HttpClient& instance();

    /// Returns at once. Every request ends in its response callback, in a later frame, unless it is stopped.
    void send(HttpRequest request);

private:
    using Transfers = std::vector<std::shared_ptr<HttpTransfer>>;

    HttpClient();
    ~HttpClient();

    void work(const std::stop_token& stop);
    void startWaiting();
    void finishEnded();
    void finish(void* handle, int result);

    void* multi;
    std::mutex mutex;
    Transfers waiting;
    /// The thread's own.
    Transfers running;
    std::jthread thread;
};

} // namespace engine
