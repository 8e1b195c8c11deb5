/*
 * Draws a picture as three by three parts, cut along the edges of its middle. The constructor
 * works out that middle once; each draw places the same cuts at the current content size and pairs
 * every part of the picture with its target.
 */
#include "engine/ui/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

/// The edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

/// Where the cuts fall at another length. Caps that no longer fit shrink.
Cuts stretched(const Cuts& cuts, float length) {
    const float first = cuts[1];
    const float last = cuts[3] - cuts[2];
    // Caps of 20 and 30 keep their size at length 100. At length 25 both halve, to 10 and 15, and
    // the middle vanishes instead of the caps overlapping.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

Rect slice(const Cuts& across, const Cuts& up, int column, int row) {
    return {across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
}

}  // namespace

NineSliceSprite::NineSliceSprite(SpriteFrame* frame, Rect capInsets) : frame_(frame) {
    const Size size = frame->size();
    // The insets count y down from the top, middle_ up from the bottom: in a picture 60 high, y 10
    // and height 20 become 30 to 50.
    middle_ = Rect{capInsets.x, size.height - capInsets.top(), capInsets.width, capInsets.height}.intersection(
        Rect::of(size));
    if (middle_.isEmpty()) middle_ = {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    setAnchorPoint(anchor::kCenter);
    setContentSize(size);
}

void NineSliceSprite::draw(DrawList& list, const Placement& at) {
    if (Rect::of(getContentSize()).isEmpty()) return;
    const Cuts across{0, middle_.x, middle_.right(), frame_->size().width};
    const Cuts up{0, middle_.y, middle_.top(), frame_->size().height};
    const Cuts shownAcross = stretched(across, getContentSize().width);
    const Cuts shownUp = stretched(up, getContentSize().height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.addFramePart(at, *frame_, slice(across, up, column, row), slice(shownAcross, shownUp, column, row));
        }
    }
}

}  // namespace engine
