#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Carries results from any thread to the main thread, where they are delivered early in a frame.
class Mailbox {
public:
    using Letter = std::function<void()>;

    void post(Letter letter);

    /// Announces that a `reply` will follow, so that `awaitReplies` can wait for it.
    void expectReply();
    void reply(Letter letter);
    void awaitReplies();

    /// Runs what has arrived so far; what these post in turn waits for the next call.
    void deliver();

private:
    std::mutex mutex_;
    std::condition_variable replied_;
    std::vector<Letter> letters_;
    int expected_ = 0;
};

}  // namespace engine
