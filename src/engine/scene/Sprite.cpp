/*
 * Draws one picture at the node's size, mirrored through the transform.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/DrawList.h"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint(anchor::kCenter);
    setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame->size());
}

void Sprite::draw(DrawList& list, const Placement& at) {
    if (!flippedX_) return list.addFrame(at, *frame_);
    // Scaling alone would put the picture left of the origin: at width 100, x = 30 goes to -30,
    // then to 70.
    const Transform mirror = Transform::translation({frame_->size().width, 0}) * Transform::scaling(-1, 1);
    list.addFrame({at.transform * mirror, at.color, at.clip}, *frame_);
}

}  // namespace engine
