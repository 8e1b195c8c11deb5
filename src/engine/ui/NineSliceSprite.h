#pragma once

#include "engine/graphics/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills its content size by stretching its middle, so that corners keep their shape. It starts at the
/// picture's size, anchored at its centre.
class NineSliceSprite : public Creatable<NineSliceSprite, Node> {
public:
    /// `capInsets` is the part that stretches, from the picture's top left; empty means the middle third.
    explicit NineSliceSprite(SpriteFrame* frame, Rect capInsets = {});
    explicit NineSliceSprite(const std::string& picture, Rect capInsets = {},
                             PictureSource source = PictureSource::Frame)
        : NineSliceSprite(findPicture(picture, source), capInsets) {}

    void draw(DrawList& list, const Placement& at) override;
    NodeDescription describe() const override { return {.picture = frame_->name()}; }

private:
    Ref<SpriteFrame> frame_;
    Rect middle_;
};

}  // namespace engine
