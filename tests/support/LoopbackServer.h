#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zivrel::test {

/// A real HTTP server on 127.0.0.1 that keeps what it is sent and answers from a script.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;

        /// Whole lines, in the order they came.
        std::vector<std::string> headers;
        std::string body;
    };

    struct Reply {
        enum class Manner { Answer, Hang, HangUp };

        std::string body;
        int status = 200;
        std::vector<std::string> headers;

        /// `Hang` keeps the connection open and says nothing; `HangUp` closes it without a word.
        Manner manner = Manner::Answer;

        /// How long an answer takes once the request is in. No other request is taken meanwhile.
        double delaySeconds = 0;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;

    /// Scripts one reply; they are used in order.
    void replyOnce(Reply reply);

    /// The reply once the script has run out; at first an empty 200.
    void replyAlways(Reply reply);

    std::vector<Request> requests() const;

    /// Blocks until that many requests have come in all; false when they don't within some seconds.
    bool awaitRequests(std::size_t count) const;

private:
    void serve();
    Reply take(Request request);

    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<Request> requests_;
    std::deque<Reply> script_;
    Reply usual_;
    std::thread thread_;
};

}  // namespace zivrel::test
