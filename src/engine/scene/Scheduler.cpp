/*
 * Keeps a list of busy nodes and advances their agendas once a frame, dropping each node whose
 * agenda has run empty.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Agenda.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::enroll(Node& node) {
    if (!std::exchange(node.enrolled_, true)) nodes_.push_back(&node);
}

void Scheduler::withdraw(Node& node) {
    // Blanks the slot instead of erasing it, so the indices of a running `advance` still hold.
    if (std::exchange(node.enrolled_, false)) *std::ranges::find(nodes_, &node) = nullptr;
}

void Scheduler::advance(double seconds) {
    ++frame_;
    // By index, since a callback may enroll nodes and so move the list's storage.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Ref<Node> node = nodes_[i];
        if (!node) continue;
        if (node->isRunning()) node->agenda_->advance(seconds, frame_);
        if (node->agenda_->isEmpty()) {
            node->enrolled_ = false;
            nodes_[i] = nullptr;
        }
    }
    std::erase(nodes_, nullptr);
}

}  // namespace engine
