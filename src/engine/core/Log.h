#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Hands one line, without its newline, to the sink. Silent while there is none. Any thread.
void log(std::string_view line);
void setLogSink(std::function<void(std::string_view line)> sink);

/// Logs that an asset is missing or damaged, and tells the watcher. Any thread.
void reportAssetProblem(std::string_view path, std::string_view reason);

/// The watcher gets the line that is logged; tests use it to fail on a missing asset.
void setAssetProblemWatcher(std::function<void(std::string_view line)> watcher);

} // namespace engine
