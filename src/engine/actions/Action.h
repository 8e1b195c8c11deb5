#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;

/// A description of something that a node does over time. It is a cheap value and holds no progress, so a kept
/// action can be run, stopped and run again, on any node. Copies count as the same action for `Node::stopAction`.
class Action {
public:
    /// What a playback acts on. `stopped` turns true when a callback stops the action that it belongs to.
    struct Stage {
        Node& node;
        const bool& stopped;
    };

    /// Moves one run on by some seconds. When the run ends it gives the seconds that it did not need.
    using Playback = std::function<std::optional<double>(double seconds)>;
    using Starter = std::function<Playback(Stage)>;

    /// Does nothing, at once.
    Action();

    /// Calls a function and takes no time.
    template <std::invocable Callback>
    Action(Callback callback) : Action(calling(std::move(callback))) {}

    static Action startedBy(Starter starter);

    Playback start(Stage stage) const { return (*starter_)(stage); }
    bool operator==(const Action&) const = default;

private:
    explicit Action(std::shared_ptr<const Starter> starter) : starter_(std::move(starter)) {}
    static Action calling(std::function<void()> callback);

    std::shared_ptr<const Starter> starter_;
};

/// Seconds that differ by less than this are the same moment, so that thirty sixtieths make half a second.
inline constexpr double kTimeTolerance = 1e-6;

}  // namespace engine
