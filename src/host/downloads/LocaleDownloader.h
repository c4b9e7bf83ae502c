#pragma once

#include <stop_token>
#include <string>
#include <thread>

namespace engine {
struct HttpResponse;
}

namespace host {

/// Fetches a language's assets from the asset host, and reports through the loading screen's notifications. A new
/// download takes the place of the one in progress, which then says nothing more. Main thread only.
class LocaleDownloader {
public:
    ~LocaleDownloader();

    /// Offers "downloadAssetsForLocale" to the game. It must be withdrawn before this goes.
    void addHostMethods();

private:
    void start(const std::string& locale);
    void onResponse(const std::string& locale, engine::HttpResponse response);

    std::stop_source stop;
    std::jthread unpacker;
};

} // namespace host
