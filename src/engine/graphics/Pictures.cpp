/*
 * Looks a name up among the cached frames and the files, and wraps a file's texture in a new
 * frame.
 */
#include "engine/graphics/Pictures.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Files.h"

namespace engine {

SpriteFrame* findPicture(const std::string& name, PictureSource source) {
    SpriteFrame* frame = spriteFrameCache().getSpriteFrameByName(name);
    // Even when files come first, a cached frame serves if no such file exists.
    if (frame && (source == PictureSource::Frame || !findAsset(name))) return frame;

    Texture* texture = textureCache().addImage(name);
    return SpriteFrame::create(name, texture ? texture : textureCache().placeholder());
}

}  // namespace engine
