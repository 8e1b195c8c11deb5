/*
 * Looks up each name's picture in list order and hands the frames to one animate action.
 */
#include "toolkit/QJFrameAnimation.h"

namespace zivrel {

Action QJFrameAnimation::createAnimate(const Names& names, float delay) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const std::string& name : names) frames.emplace_back(findPicture(name));
    return animate(std::move(frames), delay);
}

}  // namespace zivrel
