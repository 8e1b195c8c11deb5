/*
 * Runs a small HTTP server for tests on one background thread. The constructor binds a loopback
 * socket and starts the thread; serve() then takes connections one after another, reads a request,
 * has take() record it and choose the reply, and answers, hangs or closes. The test's thread and
 * the server's share the recorded requests, the script and the usual reply, all under mutex_. The
 * destructor shuts the listener down, which makes the waiting accept fail and so lets the thread
 * end.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/base/Log.h"

namespace zivrel::test {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLengthHeader = "Content-Length: ";

// recv gives 0 when the peer has closed and -1 on an error. Both come back as false, so that the
// callers' loops end.
bool receiveMore(int connection, std::string& bytes) {
    std::array<char, 4096> chunk;
    const auto count = ::recv(connection, chunk.data(), chunk.size(), 0);
    if (count > 0) bytes.append(chunk.data(), count);
    return count > 0;
}

std::optional<LoopbackServer::Request> receiveRequest(int connection) {
    std::string bytes;
    while (bytes.find(kEndOfHead) == std::string::npos) {
        if (!receiveMore(connection, bytes)) return std::nullopt;
    }
    // The last read may have brought part of the body along with the head; it has to be kept, as
    // it won't come again.
    LoopbackServer::Request request{.body = bytes.substr(bytes.find(kEndOfHead) + kEndOfHead.size())};
    std::istringstream head(bytes);
    std::string line;
    // The getline drops the rest of the request line, so that the loop below starts at the first
    // header.
    std::getline(head >> request.method >> request.path, line);
    // Stays 0 without a length header, and then no body is waited for.
    std::size_t length = 0;
    // getline cuts at the line feed and leaves the carriage return, so the blank line that ends
    // the head reads as "\r".
    while (std::getline(head, line) && line != "\r") {
        line.pop_back();
        if (line.starts_with(kLengthHeader)) length = std::stoul(line.substr(kLengthHeader.size()));
        request.headers.push_back(line);
    }
    while (request.body.size() < length) {
        if (!receiveMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

void sendReply(int connection, const LoopbackServer::Reply& reply) {
    std::string bytes = engine::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", reply.status);
    for (const std::string& header : reply.headers) bytes += header + "\r\n";
    // The length header comes last and without a line end of its own, because kEndOfHead ends both
    // that line and the head. A body of "ok" gives "Content-Length: 2", a blank line and "ok".
    bytes += engine::format("{}{}{}{}", kLengthHeader, reply.body.size(), kEndOfHead, reply.body);
    ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, so the system picks a free one; getsockname then reads it back for
    // url().
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_, generic, size) || ::listen(listener_, SOMAXCONN) ||
        ::getsockname(listener_, generic, &size)) {
        throw std::runtime_error("can't listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener_, SHUT_RDWR);
    // The thread has to be done before the descriptor is closed, as it could still be calling
    // accept on it.
    thread_.join();
    ::close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return engine::format("http://127.0.0.1:{}{}", port_, path);
}

void LoopbackServer::replyOnce(Reply reply) {
    const std::scoped_lock lock(mutex_);
    script_.push_back(std::move(reply));
}

void LoopbackServer::replyAlways(Reply reply) {
    const std::scoped_lock lock(mutex_);
    usual_ = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

// Counts every request since the start, not just new ones. The wait releases the mutex, so take()
// can get in.
bool LoopbackServer::awaitRequests(std::size_t count) const {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return requests_.size() >= count; });
}

void LoopbackServer::serve() {
    std::vector<int> hanging;
    for (int connection; (connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        auto request = receiveRequest(connection);
        // A request that broke off is neither recorded nor given a scripted reply; its connection
        // is just closed.
        const Reply reply = request ? take(std::move(*request)) : Reply{.manner = Reply::Manner::HangUp};
        // Sleeps without the lock and after the request is recorded, so awaitRequests() can return
        // while the reply is still held back.
        std::this_thread::sleep_for(std::chrono::duration<double>(reply.delaySeconds));
        if (reply.manner == Reply::Manner::Answer) sendReply(connection, reply);
        if (reply.manner == Reply::Manner::Hang) {
            // Kept open until the server ends, since closing it would tell the client that no
            // answer is coming.
            hanging.push_back(connection);
        } else {
            ::close(connection);
        }
    }
    for (const int connection : hanging) ::close(connection);
}

// Records before the reply is sent, so a client that has its answer finds its request in
// requests().
LoopbackServer::Reply LoopbackServer::take(Request request) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
    arrived_.notify_all();
    if (script_.empty()) return usual_;
    Reply reply = std::move(script_.front());
    script_.pop_front();
    return reply;
}

}  // namespace zivrel::test
