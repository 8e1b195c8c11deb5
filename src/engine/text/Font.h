#pragma once

#include <memory>
#include <unordered_map>

#include "engine/text/FontEngine.h"

namespace engine {

/// A face that remembers its measurements, so that laying text out asks the backend once for each character.
class Font {
public:
    explicit Font(std::unique_ptr<FontFace> face) : face_(std::move(face)) {}

    /// Control characters and variation selectors have neither width nor ink.
    static bool isInvisible(char32_t character) {
        return character < U' ' || (character >= 0xFE00 && character <= 0xFE0F);
    }

    /// In ems.
    float advance(char32_t character);
    GlyphBitmap rasterise(char32_t character, int pixelsPerEm);

private:
    std::unique_ptr<FontFace> face_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
