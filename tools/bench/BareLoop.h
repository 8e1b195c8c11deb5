#pragma once

#include <vector>

#include "engine/backend/GlObject.h"
#include "engine/backend/GlProgram.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

namespace zivrel::bench {

/// The yardstick: tinted, textured and blended quads written straight into one buffer and drawn with one call.
class BareLoop {
public:
    BareLoop(engine::Size screen, const engine::Image& picture, int count);

    /// Clears the screen and draws the picture around each of `count` points.
    void draw(const std::vector<engine::Vec2>& centers);

private:
    engine::Size screen_;
    engine::Vec2 half_;
    std::vector<engine::DrawList::Quad> quads_;
    engine::GlProgram program_;
    engine::GlTexture texture_;
    engine::GlVertexArray layout_;
    engine::GlBuffer vertices_;
    engine::GlBuffer indices_;
};

}  // namespace zivrel::bench
