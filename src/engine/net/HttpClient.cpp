#include "engine/net/HttpClient.h"

#include "engine/core/Controller.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/Libcurl.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// While transfers run, the thread looks this often for those that were stopped.
constexpr int BusyWaitMilliseconds = 200;
constexpr int IdleWaitMilliseconds = 3'600'000;
constexpr long MaxConnectionsToHost = 6;

} // namespace

HttpClient& HttpClient::instance() {
    // The thread hands responses to the controller, which must therefore be the older static.
    controller();
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl().global_init(CURL_GLOBAL_DEFAULT);
    multi = curl().multi_init();
    curl().multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MaxConnectionsToHost);
    thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

HttpClient::~HttpClient() {
    thread.request_stop();
    curl().multi_wakeup(multi);
    thread.join();
    for (const auto& transfer : running)
        curl().multi_remove_handle(multi, transfer->getHandle());
    curl().multi_cleanup(multi);
}

void HttpClient::send(HttpRequest request) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::make_shared<HttpTransfer>(std::move(request)));
    curl().multi_wakeup(multi);
}

void HttpClient::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        startWaiting();
        int unfinished = 0;
        curl().multi_perform(multi, &unfinished);
        finishEnded();
        curl().multi_poll(multi, nullptr, 0, running.empty() ? IdleWaitMilliseconds : BusyWaitMilliseconds, nullptr);
    }
}

void HttpClient::startWaiting() {
    const std::scoped_lock lock(mutex);
    for (auto& transfer : std::exchange(waiting, {})) {
        void* handle = running.emplace_back(std::move(transfer))->getHandle();
        if (curl().multi_add_handle(multi, handle) != CURLM_OK)
            finish(handle, CURLE_FAILED_INIT);
    }
}

void HttpClient::finishEnded() {
    int left = 0;
    while (const CURLMsg* message = curl().multi_info_read(multi, &left))
        finish(message->easy_handle, message->data.result);
}

void HttpClient::finish(void* handle, int result) {
    curl().multi_remove_handle(multi, handle);
    const auto found = std::ranges::find(running, handle, &HttpTransfer::getHandle);
    HttpTransfer::finish(std::move(*found), result);
    running.erase(found);
}

} // namespace engine
