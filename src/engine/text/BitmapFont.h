#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// Glyphs that are parts of one picture.
struct BitmapFont {
    struct Glyph {
        /// In the picture's pixels, from its top left.
        Rect region;

        /// From the pen at the top of the line to the region's top left corner, y downwards.
        Vec2 offset;
        float advance = 0;
    };

    std::string picture;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;

    /// Reads a one-page font in the BMFont text format; nothing when the text is not one.
    static std::optional<BitmapFont> parse(std::string_view text);

    /// The font of a ".fnt" asset. A missing or malformed one is reported and has no glyphs.
    static BitmapFont load(const std::string& file);

    /// A picture cut into equal cells, which hold `first` and the character codes after it.
    static BitmapFont characterMap(const std::string& picture, Size cell, char32_t first);
};

}  // namespace engine
