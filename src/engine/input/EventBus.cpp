/*
 * Keeps weak references to listeners and calls those whose event name matches. Expired ones are
 * skipped by `dispatch` and swept out by the next `add`.
 */
#include "engine/input/EventBus.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

void EventBus::add(const std::shared_ptr<EventListener>& listener) {
    std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
    listeners_.push_back(listener);
}

void EventBus::dispatch(const std::string& event, const Value& payload) {
    // Runs over a copy, since a handler may add listeners and so reallocate the vector.
    for (const auto& weak : std::vector(listeners_)) {
        const auto listener = weak.lock();
        if (!listener || listener->event != event) continue;
        // Keeps the node alive even if its handler removes it.
        const Ref<Node> keep = listener->node;
        listener->handler(payload);
    }
}

void dispatchEvent(const std::string& event, const Value& payload) {
    Engine::current().shared<EventBus>().dispatch(event, payload);
}

}  // namespace engine
