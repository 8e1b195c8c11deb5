/*
 * Collects a frame's quads as transformed, coloured corners and opens a new batch only where
 * texture, clip, grayness or mask changes. All the ways of adding a picture or a box end in
 * addQuad, which drops what can't be seen. Batches refer to their quads by index and count, so
 * quads are only ever appended until the next reset.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

bool covers(const DrawList::Quad& quad, const Rect& plane) {
    const Vec2 low = quad.front().position;
    const Vec2 high = quad.back().position;
    // A quad turned by an angle fails this test and never counts as covering, even if it does.
    const bool upright = quad[1].position == Vec2(high.x, low.y);
    return upright && Rect{low.x, low.y, high.x - low.x, high.y - low.y}.covers(plane);
}

}  // namespace

void DrawList::reset(Size size) {
    size_ = size;
    mask_ = {};
    quads_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Placement& at, const Rect& box, Texture* texture, const Rect& uv, Shading shading) {
    // Returning before a batch is opened means that no batch is empty, so batchesInSight may read
    // the first quad of any.
    if (at.color.a == 0 || at.transform.bounds(box).intersection(at.clip).isEmpty()) return;

    const bool gray = shading == Shading::Gray;
    // Additive shading is not compared, because it lives in the vertex colours and can share a
    // batch with normal quads.
    const auto continues = [&](const Batch& batch) {
        return batch.texture == texture && batch.clip == at.clip && batch.gray == gray && batch.mask == mask_;
    };
    if (batches_.empty() || !continues(batches_.back())) {
        batches_.push_back({texture, at.clip, gray, mask_, quads_.size()});
    }
    ++batches_.back().quadCount;

    Color color = at.color.premultiplied();
    if (shading == Shading::Additive) color.a = 0;
    const Transform& to = at.transform;
    quads_.push_back({{{to.apply({box.x, box.y}), {uv.x, uv.top()}, color},
                       {to.apply({box.right(), box.y}), {uv.right(), uv.top()}, color},
                       {to.apply({box.x, box.top()}), {uv.x, uv.y}, color},
                       {to.apply({box.right(), box.top()}), {uv.right(), uv.y}, color}}});
}

void DrawList::addFrame(const Placement& at, const SpriteFrame& frame, Shading shading) {
    addQuad(at, frame.box(), frame.texture(), frame.uv(), shading);
}

void DrawList::addFramePart(const Placement& at, const SpriteFrame& frame, const Rect& part, const Rect& box) {
    const Rect inked = part.intersection(frame.box());
    if (inked.isEmpty() || box.isEmpty()) return;

    // Cuts box and texture by the same share. If a part from 0 to 10 fills a box from 0 to 20 and
    // ink starts at 2, the quad starts at 4.
    const auto stretch = [&inked](const Rect& from, const Rect& to) {
        const Transform scaling = Transform::scaling(to.width / from.width, to.height / from.height);
        return (Transform::translation(to.origin()) * scaling * Transform::translation(-from.origin())).bounds(inked);
    };
    const Rect& uv = frame.uv();
    // The negative height flips the axis, since v grows downwards while the canvas grows upwards.
    addQuad(at, stretch(part, box), frame.texture(), stretch(frame.box(), {uv.x, uv.top(), uv.width, -uv.height}));
}

std::span<const DrawList::Quad> DrawList::quadsOf(const Batch& batch) const {
    return std::span(quads_).subspan(batch.firstQuad, batch.quadCount);
}

std::span<const DrawList::Batch> DrawList::batchesInSight(const std::function<bool(Texture&)>& isOpaque) const {
    const auto hidesAllBehind = [&](const Batch& batch) {
        const auto solid = [](const Quad& quad) { return quad.front().color.a == 255; };
        const Rect plane = Rect::of(size_);
        return batch.mask == ColorMask{} && batch.clip.covers(plane) && covers(quads_[batch.firstQuad], plane) &&
               std::ranges::all_of(quadsOf(batch), solid) && (!batch.texture || isOpaque(*batch.texture));
    };
    std::size_t first = batches_.size();
    // The index drops before the test, so it stops on the hiding batch itself, or at 0 when none
    // hides the rest.
    while (first > 0 && !hidesAllBehind(batches_[--first])) {
    }
    return std::span(batches_).subspan(first);
}

}  // namespace engine
