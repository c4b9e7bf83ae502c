/*
 * Turns its arguments into an engine request whose response handler owns both callbacks and runs
 * at most one of them.
 */
#include "shell/platform/VantorelHttpClient.h"

#include "engine/net/HttpClient.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

VantorelHttpClient* VantorelHttpClient::defaultClient() {
    static VantorelHttpClient client;
    return &client;
}

void VantorelHttpClient::sendRequest(const std::string& url, const std::string& body, HttpMethod method,
                                     const std::string& header, Callback callback, FailureCallback onFailure) const {
    HttpRequest request{.url = url, .method = method, .body = body};
    // An empty header leaves out the content type as well, so no header lines are added here.
    if (!header.empty())
        request.headers = {header, "Content-Type: application/json; charset=utf-8"};
    request.onResponse = [callback = std::move(callback),
                          onFailure = std::move(onFailure)](const HttpResponse& response) {
        if (onFailure && !response.succeeded())
            onFailure(response.status, response.describeFailure());
        else if (callback)
            callback(getResponseString(&response));
    };
    HttpClient::instance().send(std::move(request));
}

std::string VantorelHttpClient::getResponseString(const HttpResponse* response) {
    if (!response)
        return {};
    // The body is passed as an argument, not as the format, since it may hold percent signs.
    CLSLOG("%s", response->body.c_str());
    return response->body;
}
