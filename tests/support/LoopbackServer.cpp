/*
 * Accepts connections on one thread and gives each a thread of its own, which reads one request,
 * records it, picks the answer for its path and sends it before the socket is closed. The answers
 * and the recorded requests are shared with the test's thread under one mutex. Every wait on a
 * socket polls in short slices and watches the same stop token, so destruction can end a
 * connection whose client stays silent.
 */
#include "support/LoopbackServer.h"

#include "engine/io/TextParsing.h"
#include "support/Gestures.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace support {
namespace {

using Manner = LoopbackServer::Answer::Manner;

/// False once the server is stopping.
bool waitFor(int socket, short events, const std::stop_token& stop) {
    constexpr int Milliseconds = 20;
    for (pollfd watched{socket, events, 0}; !stop.stop_requested();)
        if (::poll(&watched, 1, Milliseconds) > 0)
            return true;
    return false;
}

bool isWhole(std::string_view request) {
    constexpr std::string_view LengthField = "Content-Length:";
    const std::size_t headEnd = request.find("\r\n\r\n");
    const std::size_t field = request.find(LengthField);
    // The field counts only ahead of the blank line, so the same words in a body are ignored. With
    // 60 bytes before the blank line and a length of 5, a request is whole at 60 + 4 + 5 = 69
    // bytes.
    const int length = field < headEnd ? engine::leadingNumber<int>(request.substr(field + LengthField.size())) : 0;
    return headEnd != std::string_view::npos && request.size() >= headEnd + 4 + length;
}

std::string readRequest(int connection, const std::stop_token& stop) {
    std::string request;
    std::array<char, 4096> block;
    while (!isWhole(request) && waitFor(connection, POLLIN, stop)) {
        const ssize_t count = ::recv(connection, block.data(), block.size(), 0);
        if (count <= 0)
            break;
        request.append(block.data(), count);
    }
    return request;
}

bool sendAll(int connection, std::string_view bytes, const std::stop_token& stop) {
    while (!bytes.empty() && waitFor(connection, POLLOUT, stop)) {
        // Without MSG_NOSIGNAL a client that hung up could end the process by SIGPIPE; without
        // MSG_DONTWAIT a full buffer could block past a stop.
        const ssize_t count = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count <= 0)
            break;
        bytes.remove_prefix(count);
    }
    return bytes.empty();
}

std::string headOf(const LoopbackServer::Answer& answer) {
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Status\r\nConnection: close\r\n";
    if (!answer.header.empty())
        head += answer.header + "\r\n";
    // CutShort promises one byte more than it sends: a body of 5 bytes is announced as 6.
    if (answer.manner != Manner::Endless)
        head += "Content-Length: " + std::to_string(answer.body.size() + (answer.manner == Manner::CutShort)) + "\r\n";
    return head + "\r\n";
}

} // namespace

LoopbackServer::LoopbackServer() : listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy in the environment must not get the tests' requests.
    ::setenv("no_proxy", "*", 1);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0 here, so the system picks a free one, which getsockname reports.
    if (::bind(listener, generic, size) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    port = ntohs(address.sin_port);
    thread = std::jthread([this](const std::stop_token& stop) { acceptConnections(stop); });
}

LoopbackServer::~LoopbackServer() {
    // Assigning an empty thread requests the stop and joins, so the listener is closed only after
    // its last use.
    thread = {};
    ::close(listener);
}

void LoopbackServer::serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<std::string> LoopbackServer::getRequests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::acceptConnections(const std::stop_token& stop) {
    std::vector<std::jthread> connections;
    while (waitFor(listener, POLLIN, stop)) {
        // The capture calls accept on this thread, so the next poll does not see the same
        // connection again.
        connections.emplace_back([this, stop, connection = ::accept(listener, nullptr, nullptr)] {
            answer(connection, stop);
            ::close(connection);
        });
    }
}

void LoopbackServer::answer(int connection, const std::stop_token& stop) {
    const std::string request = readRequest(connection, stop);
    // For "GET /a?b=1 HTTP/1.1" start is 4 and the path ends before index 6, giving "/a". An empty
    // request wraps npos + 1 to 0 and gives an empty path.
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find_first_of(" ?", start) - start);

    std::unique_lock lock(mutex);
    requests.push_back(request);
    const Answer chosen = answers.contains(path) ? answers[path] : Answer{"Not here", 404};
    lock.unlock();

    if (chosen.manner == Manner::Silent) {
        // A client that hangs up also makes the socket readable, which ends this wait.
        waitFor(connection, POLLIN, stop);
        return;
    }
    sendAll(connection, (chosen.manner == Manner::NotHttp ? "" : headOf(chosen)) + chosen.body, stop);
    const std::string filler(1 << 16, 'x');
    while (chosen.manner == Manner::Endless && sendAll(connection, filler, stop)) {
    }
}

bool runUntilAnswered(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // The condition is asked again after the loop, so asking must not use it up.
    for (const auto deadline = steady_clock::now() + 1min; !condition() && steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(1ms);
        runFrames();
    }
    return condition();
}

} // namespace support
