#pragma once

#include <deque>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// The one texture that all labels draw from, so that they batch. Glyphs are rasterised when first drawn. When the
/// page is full a fresh one takes its place, and what is still in use is rasterised again.
class GlyphAtlas {
public:
    struct Key {
        Font* font;
        char32_t character;
        int pixelsPerEm;

        /// How far the shape is grown for an outline, in quarters of a pixel.
        int outlineQuarters;

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        /// In pixels from the pen on the baseline; empty without ink.
        Rect box;
        Rect uv;
    };

    /// The glyph lies on the texture that `page` gives right after this call.
    Glyph find(const Key& key);
    Texture* page() const { return page_; }

    /// For text that may soon come into sight. Its glyphs are rasterised a few a frame, by `workAhead`, so that
    /// scrolling does not stumble over each new row.
    void expect(const Key& key) { expected_.push_back(key); }
    void workAhead();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Glyph add(const GlyphBitmap& bitmap);
    void startPage();

    std::unordered_map<Key, Glyph, Hash> glyphs_;
    std::deque<Key> expected_;
    Ref<Texture> page_;

    // Glyphs are set in rows, from the top left.
    int nextX_ = 0;
    int rowTop_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine
