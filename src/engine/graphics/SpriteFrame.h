#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Texture;

/// A named picture: a region of a texture, set on a canvas that may be larger because its clear margin was trimmed.
class SpriteFrame : public Creatable<SpriteFrame, Object> {
public:
    /// `region` is in texture pixels from the top left; `offset` is its bottom left corner on the canvas.
    SpriteFrame(std::string name, Texture* texture, Rect region, Vec2 offset, Size canvas);

    /// The whole texture.
    SpriteFrame(std::string name, Texture* texture);

    const std::string& name() const { return name_; }
    Texture* texture() const;
    Size size() const { return canvas_; }

    /// The part of the canvas that has pixels.
    const Rect& box() const { return box_; }

    /// Texture coordinates of `box`: x and y of its top left corner, and its extent.
    const Rect& uv() const { return uv_; }

private:
    std::string name_;
    Ref<Texture> texture_;
    Size canvas_;
    Rect box_;
    Rect uv_;
};

}  // namespace engine
