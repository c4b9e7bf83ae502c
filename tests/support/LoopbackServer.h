#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A real HTTP server on a free port of 127.0.0.1, which stops with this object. A path that it was not told of is a
/// 404. The query plays no part in finding the answer.
class LoopbackServer {
public:
    struct Answer {
        enum class Manner { Whole, Silent, Endless, CutShort, NotHttp };

        std::string body{};
        int status = 200;
        /// One line, such as "Location: /there".
        std::string header{};
        Manner manner = Manner::Whole;
    };

    LoopbackServer();
    ~LoopbackServer();

    void serve(const std::string& path, Answer answer);
    std::string url(const std::string& path = "") const;
    /// Each whole, from its first line to the end of its body.
    std::vector<std::string> getRequests() const;

    /// An address at which connections are refused.
    static std::string unreachableUrl() { return "http://127.0.0.1:1"; }

private:
    void acceptConnections(const std::stop_token& stop);
    void answer(int connection, const std::stop_token& stop);

    int listener;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
    std::jthread thread;
};

/// Runs frames until the condition holds, giving other threads real time; false if it does not within a minute.
bool runUntilAnswered(const std::function<bool()>& condition);

} // namespace support
