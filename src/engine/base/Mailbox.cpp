#include "engine/base/Mailbox.h"

namespace engine {

void Mailbox::post(Letter letter) {
    const std::scoped_lock lock(mutex_);
    letters_.push_back(std::move(letter));
}

void Mailbox::expectReply() {
    const std::scoped_lock lock(mutex_);
    ++expected_;
}

void Mailbox::reply(Letter letter) {
    const std::scoped_lock lock(mutex_);
    letters_.push_back(std::move(letter));
    --expected_;
    replied_.notify_all();
}

void Mailbox::awaitReplies() {
    std::unique_lock lock(mutex_);
    replied_.wait(lock, [this] { return expected_ == 0; });
}

void Mailbox::deliver() {
    std::vector<Letter> arrived;
    {
        const std::scoped_lock lock(mutex_);
        arrived.swap(letters_);
    }
    for (const Letter& letter : arrived) letter();
}

}  // namespace engine
