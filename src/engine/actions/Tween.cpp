/*
 * Turns a duration and a begin function into a playback that adds up seconds and shows them as
 * progress.
 */
#include "engine/actions/Tween.h"

#include <algorithm>

namespace engine {

Tween Tween::eased(std::function<float(float)> easing) const {
    return {seconds_, [begin = begin_, easing = std::move(easing)](Node& node) -> Apply {
                // The end skips the easing, so a tween finishes exactly on its target whatever the
                // curve gives at 1.
                return [apply = begin(node), easing](float t) { apply(t < 1 ? easing(t) : 1); };
            }};
}

Tween::operator Action() const {
    // Written so that a duration that is not a number, such as 0 / 0, counts as none.
    const double duration = seconds_ > 0 ? seconds_ : 0;
    return Action::startedBy([duration, begin = begin_](Action::Stage stage) -> Action::Playback {
        return [duration, apply = begin(stage.node), elapsed = 0.0](double seconds) mutable -> std::optional<double> {
            elapsed += seconds;
            // Rounding in the summed frame times must not cost the tween an extra frame.
            if (elapsed < duration - kTimeTolerance) {
                apply(static_cast<float>(elapsed / duration));
                return std::nullopt;
            }
            apply(1);
            return std::max(0.0, elapsed - duration);
        };
    });
}

}  // namespace engine
