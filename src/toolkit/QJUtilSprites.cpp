// QJUtil's operations on sprites and their pixels.

#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "toolkit/QJUtil.h"

namespace zivrel {

// Pads the number to at least two digits: 3 gives "03" after the base, while 123 stays "123".
std::string QJUtil::numberedPicture(std::string_view base, int number) {
    return format("{}{:02}.png", base, number);
}

// A frame already in the cache wins. Otherwise one is built over the picture's texture with the
// sprite's present content size, so the sprite keeps its size. That new frame is not added to the
// cache here.
void QJUtil::replaceSprite(Sprite* sprite, const std::string& picture) {
    SpriteFrame* frame = spriteFrameCache().getSpriteFrameByName(picture);
    if (!frame) {
        const Size size = sprite->getContentSize();
        frame = SpriteFrame::create(picture, findPicture(picture)->texture(), Rect::of(size), Vec2(), size);
    }
    sprite->setSpriteFrame(frame);
}

// The anchor decides where the box starts. A 100 x 50 sprite at scale 2 with factors of 0.5 gives
// 100 x 50; at (200, 100) with its anchor in the middle, the box starts at (150, 75). The factors
// shrink or grow the box around the anchor.
Rect QJUtil::getRectWithSprite(const Node* sprite, float factorX, float factorY) {
    const float width = sprite->getContentSize().width * sprite->getScale() * factorX;
    const float height = sprite->getContentSize().height * sprite->getScale() * factorY;
    const Vec2 anchor = sprite->getAnchorPoint();
    return Rect::of({width, height}, sprite->getPosition() - Vec2(anchor.x * width, anchor.y * height));
}

// True means a collision. Without the pixel test, overlapping bounding boxes are enough.
bool QJUtil::collidingIsTransparent(Sprite* a, Sprite* b, bool pixelTest) {
    if (!a->getBoundingBox().intersects(b->getBoundingBox())) return false;
    if (!pixelTest) return true;

    logDebug("Bounding Box Collision");
    RenderTarget overlap(a->getBoundingBox().intersection(b->getBoundingBox()));
    // One sprite may write red but no green or blue, the other green but no red or blue. Neither
    // wipes out the other's mark, so a pixel holding both was covered by both.
    overlap.draw(*a, {.green = false, .blue = false});
    overlap.draw(*b, {.red = false, .blue = false});
    for (const Color pixel : overlap.readPixels().pixels) {
        logDebug("Pixel color: {}, {}, {}", pixel.r, pixel.g, pixel.b);
        if (pixel.r != 0 && pixel.g != 0) {
            logDebug("Colliding");
            return true;
        }
    }
    return false;
}

// True where the sprite leaves any alpha in the single pixel drawn at the point. The point is
// first brought into the parent's space, where the sprite's position is measured.
bool QJUtil::pointIsTransparent(Sprite* sprite, Vec2 point) {
    const Node* parent = sprite->getParent();
    RenderTarget pixel(Rect::of({1, 1}, parent ? parent->convertToNodeSpace(point) : point));
    pixel.draw(*sprite);
    return pixel.readPixels().at(0, 0).a != 0;
}

std::unique_ptr<RenderTarget> QJUtil::saveScreenShotRect(const std::string&, const Rect& rect) {
    auto target = std::make_unique<RenderTarget>(rect);
    if (Scene* scene = director().getRunningScene()) target->draw(*scene);
    return target;
}

}  // namespace zivrel
