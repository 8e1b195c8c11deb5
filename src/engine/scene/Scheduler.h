#pragma once

#include <vector>

namespace engine {

class Node;

/// Advances the agendas of the nodes on stage, in the order in which they became busy. It keeps no node alive.
class Scheduler {
public:
    void enroll(Node& node);
    void withdraw(Node& node);
    void advance(double seconds);

    /// Counts the calls of `advance`, the running one included.
    long frame() const { return frame_; }

private:
    std::vector<Node*> nodes_;  // A withdrawn node leaves a null until the end of the next frame.
    long frame_ = 0;
};

}  // namespace engine
