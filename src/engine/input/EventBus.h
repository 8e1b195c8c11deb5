#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class Node;

/// Owned by its node; see `Node::listen`.
struct EventListener {
    std::string event;
    Node* node;
    std::function<void(const Value&)> handler;
};

/// Delivers named events to the nodes that listen, in the order in which they began to.
class EventBus {
public:
    void add(const std::shared_ptr<EventListener>& listener);
    void dispatch(const std::string& event, const Value& payload);

private:
    std::vector<std::weak_ptr<EventListener>> listeners_;
};

/// Every listener has run when this returns. One added meanwhile does not hear this event, nor does one removed
/// before its turn.
void dispatchEvent(const std::string& event, const Value& payload = {});

}  // namespace engine
