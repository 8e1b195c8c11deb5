/*
 * Rasterises glyphs on demand and packs them in rows, left to right and top to bottom, into one
 * texture page. `find` serves known glyphs from a map and adds new ones, while `workAhead` feeds
 * it expected keys a few at a time. When the page is full, a blank one replaces it and the map is
 * emptied, as its entries point into the old page.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {
namespace {

/// Clear pixels around each glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int kMargin = 1;

// Bounds the rasterising done in one call of `workAhead`, so that a long queue is spread over
// several.
constexpr int kGlyphsAheadPerFrame = 3;

/// A page holds some screens of text at any scale.
int pageSide() {
    const float scale = Engine::current().backends().renderer->pixelsPerPoint();
    return scale <= 1 ? 1024 : scale <= 2 ? 2048 : 4096;
}

/// The shape grown by `radius` pixels all round, with a smooth edge.
GlyphBitmap grown(const GlyphBitmap& shape, float radius) {
    // Rounded up to hold the soft edge: a radius of 1.5 adds 2 pixels on each side.
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap result{shape.width + 2 * reach, shape.height + 2 * reach, shape.left - reach, shape.top + reach};
    result.coverage.resize(result.width * result.height);

    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // A partly covered pixel's edge lies that much further off.
            const int gain = static_cast<int>(255 * (radius - std::hypot(dx, dy)));
            // Even a full pixel adds nothing at this distance. With radius 1.5, a step of 1 gains
            // 127, and a step of 2 gains -127, which turns 255 into 128.
            if (gain <= -255) continue;
            for (int y = 0; y < shape.height; ++y) {
                const std::uint8_t* from = &shape.coverage[y * shape.width];
                std::uint8_t* to = &result.coverage[(y + reach + dy) * result.width + reach + dx];
                for (int x = 0; x < shape.width; ++x) {
                    // The strongest contribution wins. Clear pixels are skipped, or a positive
                    // gain would give them ink.
                    if (from[x] != 0 && from[x] + gain > to[x]) to[x] = std::min(from[x] + gain, 255);
                }
            }
        }
    }
    return result;
}

}  // namespace

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    return (std::size_t{key.character} * 509 + key.pixelsPerEm) * 61 + key.outlineQuarters;
}

GlyphAtlas::Glyph GlyphAtlas::find(const Key& key) {
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

    const GlyphBitmap shape = key.font->rasterise(key.character, key.pixelsPerEm);
    Glyph glyph;
    if (!shape.coverage.empty())
        glyph = add(key.outlineQuarters > 0 ? grown(shape, key.outlineQuarters / 4.0f) : shape);
    // Stored only after `add`, which may start a page and empty the map. A blank glyph is stored
    // too, so a character without ink isn't rasterised again.
    return glyphs_[key] = glyph;
}

void GlyphAtlas::workAhead() {
    for (int done = 0; done < kGlyphsAheadPerFrame && !expected_.empty(); expected_.pop_front()) {
        // Known glyphs leave the queue without counting towards the limit.
        if (glyphs_.contains(expected_.front())) continue;
        find(expected_.front());
        ++done;
    }
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // A glyph too large for an empty page comes back blank.
    if (std::max(width, height) > pageSide()) return {};

    // The row must wrap before the height check below, which needs the new `rowTop_`. On a page
    // 1024 wide, a glyph 30 wide at x 1000 goes to the next row.
    if (page_ && nextX_ + width > page_->width()) {
        nextX_ = 0;
        rowTop_ += std::exchange(rowHeight_, 0);
    }
    // The page is also replaced when the renderer's scale now calls for another page size.
    if (!page_ || page_->width() != pageSide() || rowTop_ + height > page_->height()) startPage();

    Image image{bitmap.width, bitmap.height};
    // Equal channels are white with its opacity multiplied in.
    for (const std::uint8_t ink : bitmap.coverage) image.pixels.push_back({ink, ink, ink, ink});
    page_->patch(nextX_ + kMargin, rowTop_ + kMargin, std::move(image));

    const int side = page_->width();
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    // The box is relative to the pen on the baseline, y upwards, margin included: a top of 10 and
    // a height of 12 put its lower edge at -3.
    const Glyph glyph{.box = Rect::of(size, Vec2(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin)),
                      .uv = Rect::of({size.width / side, size.height / side}, Vec2(nextX_, rowTop_) / side)};
    nextX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return glyph;
}

void GlyphAtlas::startPage() {
    // The old page lives on in the batches of this frame.
    const int side = pageSide();
    glyphs_.clear();
    nextX_ = rowTop_ = rowHeight_ = 0;
    page_ = Texture::create(side, side, [side] { return Image::filled(side, side, {0, 0, 0, 0}); });
}

}  // namespace engine
