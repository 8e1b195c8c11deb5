#include "engine/graphics/DrawList.h"

#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture.h"

namespace engine {

void DrawList::reset(Size size) {
    size_ = size;
    mask_ = {};
    quads_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Placement& at, const Rect& box, Texture* texture, const Rect& uv, Shading shading) {
    if (at.color.a == 0 || at.transform.bounds(box).intersection(at.clip).isEmpty()) return;

    const bool gray = shading == Shading::Gray;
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

    const auto stretch = [&inked](const Rect& from, const Rect& to) {
        const Transform scaling = Transform::scaling(to.width / from.width, to.height / from.height);
        return (Transform::translation(to.origin()) * scaling * Transform::translation(-from.origin())).bounds(inked);
    };
    const Rect& uv = frame.uv();
    addQuad(at, stretch(part, box), frame.texture(), stretch(frame.box(), {uv.x, uv.top(), uv.width, -uv.height}));
}

}  // namespace engine
