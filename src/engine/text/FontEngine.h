#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, from 0 to 255, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;

    /// Its top left corner, in pixels to the right of the pen and above the baseline.
    int left = 0;
    int top = 0;

    std::vector<std::uint8_t> coverage;
};

/// An open font file. Main thread only.
class FontFace {
public:
    virtual ~FontFace() = default;

    /// How far the character moves the pen, in ems. Rasterises nothing.
    virtual float advance(char32_t character) = 0;

    /// Empty for a character without ink.
    virtual GlyphBitmap rasterise(char32_t character, int pixelsPerEm) = 0;
};

/// Opens font files. It must outlive the faces it gives.
class FontEngine {
public:
    virtual ~FontEngine() = default;

    /// Null when the file is no font.
    virtual std::unique_ptr<FontFace> open(const std::string& path) = 0;
};

}  // namespace engine
