#pragma once

#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <memory>

struct curl_slist;

namespace engine {

/// One request on its way through libcurl. It is made on the main thread and ends there, callbacks and all.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void* getHandle() const { return handle; }

    /// Hands the transfer, which curl has ended with this code, to the main thread.
    static void finish(std::shared_ptr<HttpTransfer> transfer, int result);

private:
    void setLimits();
    void setContent();
    void readResult(int result);

    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* transfer);
    static int onProgress(void* transfer, std::int64_t total, std::int64_t received, std::int64_t, std::int64_t);

    HttpRequest request;
    HttpResponse response;
    void* handle;
    curl_slist* headers = nullptr;
    int reportedPercent = 0;
};

} // namespace engine
