/*
 * Turns text into a list of glyphs when the string is set, and only walks that list when drawing.
 * The content size comes from the same pass, as the sum of the advances by the line height.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Pictures.h"
#include "engine/text/Utf8.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, BitmapFont font) : font_(std::move(font)) {
    // Without glyphs the picture stays null; `draw` then has nothing to loop over and doesn't
    // touch it.
    if (!font_.glyphs.empty()) picture_ = findPicture(font_.picture, PictureSource::File);
    setAnchorPoint(anchor::kCenter);
    setString(std::move(text));
}

void BitmapLabel::setString(std::string text) {
    text_ = std::move(text);
    glyphs_.clear();
    float width = 0;
    for (const char32_t character : decodeUtf8(text_)) {
        if (const auto found = font_.glyphs.find(character); found != font_.glyphs.end()) {
            width += glyphs_.emplace_back(found->second).advance;
        }
    }
    setContentSize({width, font_.lineHeight});
}

void BitmapLabel::draw(DrawList& list, const Placement& at) {
    float pen = 0;
    for (const auto& [region, offset, advance] : glyphs_) {
        // Font regions count down from the picture's top, parts count up from its bottom: in a
        // picture 256 high, a region at y 10 with height 20 starts at 226.
        const Rect part{region.x, picture_->size().height - region.top(), region.width, region.height};
        const Vec2 corner(pen + offset.x, font_.lineHeight - offset.y - region.height);
        list.addFramePart(at, *picture_, part, Rect::of(region.size(), corner));
        pen += advance;
    }
}

}  // namespace engine
