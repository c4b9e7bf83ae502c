#pragma once

#include <stop_token>
#include <string>

namespace host {

/// Saves the worksheets that a parent picks in the "Printable" folder and opens them; an alert tells of a failure.
/// Main thread only.
class WorksheetDownloader {
public:
    ~WorksheetDownloader();

    /// Offers "downloadPDF" to the game. It must be withdrawn before this goes.
    void addHostMethods();

private:
    void start(const std::string& address) const;

    std::stop_source stop;
};

} // namespace host
