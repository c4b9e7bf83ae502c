#pragma once

#include "engine/net/HttpRequest.h"

/// Sends a request and hands its answer back as text.
class VantorelHttpClient {
public:
    using Callback = std::function<void(const std::string& body)>;
    /// The status is 0 when no answer came.
    using FailureCallback = std::function<void(int status, const std::string& reason)>;

    static VantorelHttpClient* defaultClient();

    /// A request with a header line also says that its body is JSON. One of the callbacks runs later, on the main
    /// thread. Without `onFailure`, `callback` also gets error pages, and the empty text for a broken transfer.
    void sendRequest(const std::string& url, const std::string& body, engine::HttpMethod method,
                     const std::string& header, Callback callback, FailureCallback onFailure = nullptr) const;

    /// The body, which is also logged; empty for no response.
    static std::string getResponseString(const engine::HttpResponse* response);
};
