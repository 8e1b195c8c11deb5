#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <thread>

#include "engine/base/Mailbox.h"

namespace engine {

/// A thread that runs jobs in order. Destroying it asks the running job to stop, and drops the jobs that wait and
/// the results not yet delivered.
class Worker {
public:
    /// Runs on the worker's thread, so it must not hold or touch a counted object.
    using Job = std::function<void(std::stop_token)>;

    explicit Worker(Mailbox& mailbox) : mailbox_(mailbox) {}

    /// `done` never leaves the main thread, and runs there in a frame after the job has ended.
    void run(Job job, std::function<void()> done);

private:
    using Completions = std::deque<std::function<void()>>;

    void work(const std::stop_token& stop);

    Mailbox& mailbox_;
    const std::shared_ptr<Completions> completions_ = std::make_shared<Completions>();
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::jthread thread_;  // Last, so that it is joined first.
};

}  // namespace engine
