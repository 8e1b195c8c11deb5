/*
 * Reads sprite sheets from property lists and keeps their frames by picture name. Both loaders end
 * in `addFrames`, which turns the entries into frames first and stores them only when all of them
 * are good, so one bad entry keeps the whole sheet out.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

/// Null when the entry does not describe a region of the texture.
SpriteFrame* readFrame(const std::string& name, const Value& entry, Texture* texture) {
    const auto number = [&](std::string_view key) { return entry[key].asFloat(); };
    const Rect region{number("x"), number("y"), number("width"), number("height")};
    const Size canvas{number("canvasWidth"), number("canvasHeight")};
    // An empty canvas is refused, but a region of zero width or height passes. The region's y
    // counts downwards, so `top()` is its lower edge in the picture.
    if (Rect::of(canvas).isEmpty() || region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
        region.right() > texture->width() || region.top() > texture->height()) {
        return nullptr;
    }
    // `top` counts down from the canvas's upper edge, while the frame wants its bottom left
    // corner: canvas height 100, top 10 and region height 60 give y = 30.
    const Vec2 offset{number("left"), canvas.height - number("top") - region.height};
    return SpriteFrame::create(name, texture, region, offset, canvas);
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const Value sheet = loadPropertyListAsset(plist).value_or(ValueMap());
    // Returns before the picture is looked up, so a sheet that could not be read loads no texture.
    if (sheet.asMap().empty()) return false;
    Texture* texture = textureCache().addImage(sheet["metadata"]["textureFileName"].asString(), Mipmaps::Yes);
    return addFrames(plist, sheet["frames"], texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    auto sheet = loadPropertyListAsset(plist);
    return sheet && addFrames(plist, (*sheet)["frames"], texture);
}

bool SpriteFrameCache::addFrames(const std::string& plist, const Value& frames, Texture* texture) {
    if (!texture) return false;
    std::vector<SpriteFrame*> read;
    for (const auto& [name, entry] : frames.asMap()) read.push_back(readFrame(name, entry, texture));
    // `std::erase` gives the number of nulls it removed, so a single unreadable entry is enough to
    // refuse the sheet, as is a list without entries.
    if (read.empty() || std::erase(read, nullptr) > 0) {
        logError("malformed sheet: {}", plist);
        return false;
    }
    // A frame of the same name from an earlier sheet is replaced.
    for (SpriteFrame* frame : read) frames_[frame->name()] = frame;
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

SpriteFrameCache& spriteFrameCache() {
    return Engine::current().shared<SpriteFrameCache>();
}

}  // namespace engine
