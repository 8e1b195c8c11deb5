#pragma once

#include <string>
#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

/// Turns a list of picture names into an action for a sprite, `delay` seconds a picture.
class QJFrameAnimation {
public:
    using Names = std::vector<std::string>;

    QJFrameAnimation() = delete;

    static Action createAnimate(const Names& names, float delay);
    static Action createWithOneTime(const Names& names, float delay) { return createAnimate(names, delay); }
    static Action createWithForever(const Names& names, float delay) {
        return repeatForever(createAnimate(names, delay));
    }
    static Action createWithTimes(const Names& names, float delay, int times) {
        return repeat(createAnimate(names, delay), times);
    }
};

}  // namespace zivrel
