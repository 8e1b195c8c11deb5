/*
 * Wraps what an action does in one shared starter, so copies compare equal; a callback's playback
 * refers into that starter, which must outlive the run.
 */
#include "engine/actions/Action.h"

namespace engine {

Action::Action() : Action(calling(nullptr)) {}

Action Action::startedBy(Starter starter) {
    return Action(std::make_shared<const Starter>(std::move(starter)));
}

Action Action::calling(std::function<void()> callback) {
    return startedBy([callback = std::move(callback)](Stage) -> Playback {
        return [&callback](double seconds) {
            if (callback) callback();
            return seconds;
        };
    });
}

}  // namespace engine
