#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/web/WebPage.h"

namespace engine {

/// Fetches one page, then its style sheets and pictures, and lays it out. Destroying it stops all that; a callback
/// may do so.
class PageLoader {
public:
    /// One of them runs, once, in a later frame.
    struct Callbacks {
        std::function<void(std::unique_ptr<WebPage> page)> onLoaded;
        std::function<void(const Url& target)> onRedirected;
        std::function<void(const std::string& reason)> onFailed;
    };

    PageLoader(const Url& url, PageStyle style, Callbacks callbacks);
    ~PageLoader();
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

private:
    void onDocument(HttpResponse response);
    void parse();
    void fetchResource(const std::string& address);

    PageSource source;
    PageStyle style;
    Callbacks callbacks;
    std::stop_source stop;
    int pendingResources = 0;
    int rounds = 0;
};

} // namespace engine
