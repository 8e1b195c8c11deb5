#pragma once

#include <string>
#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel::test {

/// One quick look at the running scene, for deciding on the next input.
struct ShakeSurvey {
    struct Target {
        /// What can be seen of it, and its own width.
        Rect box;
        float width;

        bool enabled;

        /// Not under a popup.
        bool inFront;
    };

    ShakeSurvey();

    /// The foremost screen's class, and the foremost popup's; empty when there is none.
    std::string screen;
    std::string popup;

    /// The widgets in sight.
    std::vector<Target> targets;

    /// Where to take hold of the people of a fishing ground, and where its men stand.
    std::vector<Vec2> heroine;
    std::vector<Vec2> girls;
    std::vector<Vec2> men;

    Ref<Node> hitBar;
};

}  // namespace zivrel::test
