#include "engine/net/Fetch.h"

#include "engine/core/Controller.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

#include <filesystem>

namespace engine {
namespace {

constexpr int StatusOk = 200;

HttpResponse readFile(std::string path, std::size_t maxSize) {
    if (path.ends_with('/'))
        path += "index.html";
    // Only a regular file has a size, so this also turns away devices and pipes.
    std::error_code error;
    if (std::filesystem::file_size(path, error) > maxSize)
        return {.error = error ? error.message() : "The file is too large"};
    auto bytes = files::read(path);
    if (!bytes)
        return {.error = "The file cannot be read"};
    return {.status = StatusOk, .body = std::move(*bytes)};
}

} // namespace

void fetch(HttpRequest request) {
    const auto url = Url::parse(request.url);
    if (!url || !url->isFile())
        return HttpClient::instance().send(std::move(request));

    controller().getScheduler().runOnMainThread([request = std::move(request), path = url->getPath()] {
        if (request.onResponse && !request.stop.stop_requested())
            request.onResponse(readFile(path, request.maxBodySize));
    });
}

} // namespace engine
