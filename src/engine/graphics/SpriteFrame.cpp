/*
 * Turns a pixel region of a texture into the two rectangles a sprite is drawn from: where the
 * picture sits on its canvas, and which share of the texture it covers.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

Size sizeOf(const Texture* texture) {
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

}  // namespace

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect region, Vec2 offset, Size canvas)
    : name_(std::move(name)), texture_(texture), canvas_(canvas), box_(Rect::of(region.size(), offset)) {
    const auto [width, height] = sizeOf(texture);
    // Dividing by the texture's size turns pixels into shares: x = 64 in a texture 256 wide
    // becomes 0.25.
    uv_ = {region.x / width, region.y / height, region.width / width, region.height / height};
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture)
    : SpriteFrame(std::move(name), texture, Rect::of(sizeOf(texture)), {}, sizeOf(texture)) {}

Texture* SpriteFrame::texture() const {
    return texture_;
}

}  // namespace engine
