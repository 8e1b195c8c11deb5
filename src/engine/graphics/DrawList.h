#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class SpriteFrame;
class Texture;

/// Where and how something appears once its ancestors have had their say.
struct Placement {
    /// From its own coordinates to the screen's.
    Transform transform;

    /// Tint and opacity.
    Color color;

    /// The part of the screen that it may draw on.
    Rect clip;
};

/// How a quad's pixels meet those already there.
enum class Shading { Normal, Additive, Gray };

/// The channels that drawing may write.
struct ColorMask {
    bool red = true, green = true, blue = true, alpha = true;

    bool operator==(const ColorMask&) const = default;
};

/// One frame's quads in drawing order, grouped into batches that each take one draw call. Filling it needs no GL.
class DrawList {
public:
    /// The colour is premultiplied, so a renderer always blends with (ONE, ONE_MINUS_SRC_ALPHA); an additive quad
    /// simply has alpha 0.
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Bottom left, bottom right, top left, top right.
    using Quad = std::array<Vertex, 4>;

    struct Batch {
        /// Null for plain colour.
        Ref<Texture> texture;
        Rect clip;
        bool gray = false;
        ColorMask mask;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    void reset(Size size);

    /// Adds `box`, showing the part `uv` of the texture (v grows downwards). What can't be seen is left out.
    void addQuad(const Placement& at, const Rect& box, Texture* texture, const Rect& uv,
                 Shading shading = Shading::Normal);

    /// Adds a picture with its canvas's bottom left corner at the origin.
    void addFrame(const Placement& at, const SpriteFrame& frame, Shading shading = Shading::Normal);

    /// Adds `part` of a picture's canvas, stretched to fill `box`.
    void addFramePart(const Placement& at, const SpriteFrame& frame, const Rect& part, const Rect& box);

    /// Adds a box of the placement's colour.
    void addRect(const Placement& at, const Rect& box) { addQuad(at, box, nullptr, {}); }

    /// Holds for the quads added from now on.
    void setColorMask(ColorMask mask) { mask_ = mask; }

    Size size() const { return size_; }

    /// The placement of something that is neither moved, tinted nor clipped.
    Placement screen() const { return {.clip = Rect::of(size_)}; }

    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<Batch>& batches() const { return batches_; }
    std::span<const Quad> quadsOf(const Batch& batch) const;

    /// The batches that a renderer draws, one call each: from the last that hides the whole screen behind solid
    /// pixels onwards. `isOpaque` tells whether every pixel of a texture is solid.
    std::span<const Batch> batchesInSight(const std::function<bool(Texture&)>& isOpaque) const;

private:
    Size size_;
    ColorMask mask_;
    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
};

}  // namespace engine
