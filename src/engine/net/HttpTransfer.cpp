#include "engine/net/HttpTransfer.h"

#include "engine/core/Controller.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Libcurl.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr const char* WebProtocols = "http,https";
constexpr long ConnectSeconds = 10;
/// A transfer that brings nothing for so long is given up, however much time it has left.
constexpr long SilentSeconds = 20;
constexpr long MaxRedirects = 8;

std::string textInfo(CURL* handle, CURLINFO info) {
    const char* text = nullptr;
    curl().easy_getinfo(handle, info, &text);
    return text ? text : "";
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest newRequest) : request(std::move(newRequest)), handle(curl().easy_init()) {
    curl().easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl().easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Closing the game must not wait for a name lookup.
    curl().easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::onBytes);
    curl().easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl().easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
    curl().easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    curl().easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    setLimits();
    setContent();
}

HttpTransfer::~HttpTransfer() {
    curl().easy_cleanup(handle);
    curl().slist_free_all(headers);
}

void HttpTransfer::setLimits() {
    const auto url = Url::parse(request.url);
    curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, WebProtocols);
    curl().easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, url && url->isSecure() ? "https" : WebProtocols);
    curl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, long{request.followsRedirects});
    curl().easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl().easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl().easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl().easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, SilentSeconds);
}

void HttpTransfer::setContent() {
    for (const std::string& line : request.headers)
        headers = curl().slist_append(headers, line.c_str());
    if (request.method != HttpMethod::Get) {
        curl().easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl().easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        // Keeps curl from calling the body a form; a type that the request names is still sent.
        headers = curl().slist_append(headers, "Content-Type:");
    }
    if (request.method == HttpMethod::Put || request.method == HttpMethod::Delete)
        curl().easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method == HttpMethod::Put ? "PUT" : "DELETE");
    curl().easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
}

std::size_t HttpTransfer::onBytes(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.response.body.size() + count > self.request.maxBodySize)
        return CURL_WRITEFUNC_ERROR;
    self.response.body.append(bytes, count);
    return count;
}

int HttpTransfer::onProgress(void* transfer, std::int64_t total, std::int64_t received, std::int64_t, std::int64_t) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const int percent = total > 0 ? static_cast<int>(std::min(received, total) * 100 / total) : 0;
    if (self.request.onProgress && percent != std::exchange(self.reportedPercent, percent)) {
        controller().getScheduler().runOnMainThread([kept = self.shared_from_this(), percent] {
            if (!kept->request.stop.stop_requested())
                kept->request.onProgress(percent);
        });
    }
    return self.request.stop.stop_requested();
}

void HttpTransfer::readResult(int result) {
    long status = 0;
    curl().easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.contentType = textInfo(handle, CURLINFO_CONTENT_TYPE);
    response.redirectUrl = textInfo(handle, CURLINFO_REDIRECT_URL);
    if (result != CURLE_OK) {
        response.body = {};
        response.error = result == CURLE_WRITE_ERROR ? "The answer is too large"
                                                     : curl().easy_strerror(static_cast<CURLcode>(result));
    }
}

void HttpTransfer::finish(std::shared_ptr<HttpTransfer> transfer, int result) {
    transfer->readResult(result);
    curl().easy_cleanup(std::exchange(transfer->handle, nullptr));
    controller().getScheduler().runOnMainThread([transfer = std::move(transfer)] {
        if (transfer->request.onResponse && !transfer->request.stop.stop_requested())
            transfer->request.onResponse(std::move(transfer->response));
    });
}

} // namespace engine
