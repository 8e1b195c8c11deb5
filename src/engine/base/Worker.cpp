/*
 * Jobs pass through a locked queue to a single thread, which the first call starts, and their
 * callbacks wait in a separate queue until the mailbox runs the replies.
 */
#include "engine/base/Worker.h"

namespace engine {

void Worker::run(Job job, std::function<void()> done) {
    completions_->push_back(std::move(done));
    mailbox_.expectReply();
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void Worker::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        // After a stop the wait still succeeds while jobs remain, so they are taken out unrun,
        // each with its reply.
        if (!stop.stop_requested()) job(stop);
        // Jobs and callbacks are queued in the same order, so the front callback belongs to this
        // job.
        mailbox_.reply([weak = std::weak_ptr(completions_)] {
            const auto completions = weak.lock();
            if (!completions) return;
            const auto done = std::move(completions->front());
            completions->pop_front();
            done();
        });
        lock.lock();
    }
}

}  // namespace engine
