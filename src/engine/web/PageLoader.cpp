/*
 * Loads a page in rounds. The constructor fetches the document, and onDocument checks and stores
 * it. parse builds a WebPage from what has arrived and requests what that page reports missing;
 * the last response calls parse again. Once nothing is pending, the page is laid out and handed
 * over.
 */
#include "engine/web/PageLoader.h"

#include "engine/net/Fetch.h"
#include "engine/web/PageLimits.h"

namespace engine {
namespace {

constexpr std::size_t MaxDocumentSize = std::size_t{1} << 20;
constexpr std::size_t MaxResourceSize = std::size_t{2} << 20;
constexpr std::size_t MaxResources = 64;
constexpr std::chrono::seconds ResourceTimeout(10);
/// A page names a style sheet, which may import another, which may name a picture.
constexpr int MaxRounds = 3;

bool isTextType(const std::string& contentType) {
    return contentType.empty() || contentType.starts_with("text/") || contentType.starts_with("application/xhtml");
}

/// Calls a copy, since the callback may destroy the loader that holds it.
template <class Callback, class Argument>
void report(Callback callback, Argument&& argument) {
    callback(std::forward<Argument>(argument));
}

} // namespace

PageLoader::PageLoader(const Url& url, PageStyle style, Callbacks callbacks)
    : source{url, ""}, style(std::move(style)), callbacks(std::move(callbacks)) {
    // Redirects are not followed here, so that onDocument can pass the target to the owner.
    fetch({.url = url.getText(),
           .followsRedirects = false,
           .maxBodySize = MaxDocumentSize,
           .stop = stop.get_token(),
           .onResponse = [this](HttpResponse response) { onDocument(std::move(response)); }});
}

PageLoader::~PageLoader() {
    // The response handlers hold this, so they must not run once the loader is gone.
    stop.request_stop();
}

void PageLoader::onDocument(HttpResponse response) {
    // A redirect to a file address is not passed on and goes through the checks below instead.
    if (const auto target = Url::parse(response.redirectUrl); target && !target->isFile())
        return report(callbacks.onRedirected, *target);
    if (!response.succeeded())
        return report(callbacks.onFailed, response.describeFailure());
    if (!isTextType(response.contentType) || !isReasonablePage(response.body))
        return report(callbacks.onFailed, "It is no page that can be shown");
    source.html = std::move(response.body);
    parse();
}

void PageLoader::parse() {
    // Built afresh in every round, since a sheet that has just arrived can name further resources.
    auto page = std::make_unique<WebPage>(source, style);
    // Three passes may fetch. A fourth asks for nothing and makes do with what has come.
    if (rounds++ < MaxRounds) {
        for (const std::string& address : page->getMissingResources())
            if (source.resources.size() < MaxResources)
                fetchResource(address);
    }
    if (pendingResources > 0)
        return;
    if (page->layOut())
        report(callbacks.onLoaded, std::move(page));
    else
        report(callbacks.onFailed, "It takes too long to lay out");
}

void PageLoader::fetchResource(const std::string& address) {
    ++pendingResources;
    // The entry exists before the response does, so it counts towards MaxResources, and after a
    // failure it stays empty and is not requested again.
    std::string& bytes = source.resources[address];
    fetch({.url = address,
           .timeout = ResourceTimeout,
           .maxBodySize = MaxResourceSize,
           .stop = stop.get_token(),
           .onResponse = [this, &bytes](HttpResponse response) {
               if (response.succeeded())
                   bytes = std::move(response.body);
               // Failures count down too, so a lost picture does not hold up the page. Nothing may
               // follow parse, as its callback may have destroyed the loader.
               if (--pendingResources == 0)
                   parse();
           }});
}

} // namespace engine
