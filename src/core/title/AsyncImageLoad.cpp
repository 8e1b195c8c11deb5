/*
 * Loads a fixed list of sheets strictly one at a time: each arriving texture has its sprite frames
 * registered and then triggers the request for the next sheet, so index_ names the one in flight.
 * expectLoad announces the same file names with the same mipmap choice, startLoad begins the
 * chain, and the listener's call ends it.
 */
#include "core/title/AsyncImageLoad.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

namespace zivrel {
namespace {

/// Mipmaps take a third more memory, so only the sheets whose pictures are shown at under half their size have them.
Mipmaps mipmapsFor(std::string_view sheet) {
    // The prefix takes in enemies and mobs too, such as tex_chara_mob001, while tex_costume must
    // match whole.
    return sheet.starts_with("tex_chara_") || sheet == "tex_costume" ? Mipmaps::Yes : Mipmaps::No;
}

}  // namespace

std::vector<std::string> AsyncImageLoad::sheetNames() {
    return {"tex_ui_main",
            "tex_chara_main001",
            "tex_chara_main002",
            "tex_chara_main003",
            "tex_chara_main004",
            "tex_chara_main005",
            "tex_battle001",
            "tex_map_object001",
            "tex_chara_enemy_body",
            "tex_chara_enemy_head01",
            "tex_chara_enemy_head02",
            "tex_chara_enemy_nusi_body",
            "tex_chara_enemy_nusi_head01",
            "tex_chara_mob001",
            "tex_ui_equip",
            "tex_ui_list",
            "tex_ui_shop",
            "tex_ui_fishing",
            "tex_skill_icon",
            "tex_skill_effect01",
            "tex_costume",
            "tex_ui_map",
            "tex_ui_mission",
            "tex_ui_pop",
            "tex_photo_tobirak01"};
}

void AsyncImageLoad::expectLoad() {
    for (const std::string& sheet : sheetNames()) textureCache().expectImageAsync(sheet + ".png", mipmapsFor(sheet));
}

void AsyncImageLoad::startLoad() {
    initLoadTexture();
    // One before the first sheet, because loadNext increments before it compares.
    index_ = -1;
    loadNext();
}

void AsyncImageLoad::initLoadTexture() {
    sheets_ = sheetNames();
}

void AsyncImageLoad::loadNext() {
    if (++index_ < std::ssize(sheets_)) {
        loadTextureAsync();
    } else {
        loadEnd();
    }
}

void AsyncImageLoad::loadTextureAsync() {
    logDebug("loadTextureAsync[{}]", index_);
    // The callback's Ref keeps this object alive until the sheet arrives, even if its parent has
    // gone by then.
    textureCache().addImageAsync(
        sheets_[index_] + ".png", [self = Ref(this)](Texture* texture) { self->didLoadTexture(texture); },
        mipmapsFor(sheets_[index_]));
}

void AsyncImageLoad::didLoadTexture(Texture* texture) {
    logDebug("didLoadTexture[{}]", index_);
    // index_ still names the sheet that has just arrived, so its frames must be registered before
    // loadNext moves on.
    spriteFrameCache().addSpriteFramesWithFile(sheets_[index_] + ".plist", texture);
    loadNext();
}

void AsyncImageLoad::loadEnd() {
    if (endListener_) endListener_(this);
}

}  // namespace zivrel
