#pragma once

#include "engine/graphics/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows one picture and has the size of its canvas. It is anchored at its centre.
class Sprite : public Creatable<Sprite, Node> {
public:
    explicit Sprite(SpriteFrame* frame);
    explicit Sprite(const std::string& picture, PictureSource source = PictureSource::Frame)
        : Sprite(findPicture(picture, source)) {}

    SpriteFrame* getSpriteFrame() const { return frame_; }
    void setSpriteFrame(SpriteFrame* frame);

    /// Mirrors the picture within its canvas; the children stay as they are.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    void draw(DrawList& list, const Placement& at) override;
    NodeDescription describe() const override { return {.picture = frame_->name()}; }

private:
    Ref<SpriteFrame> frame_;
    bool flippedX_ = false;
};

}  // namespace engine
