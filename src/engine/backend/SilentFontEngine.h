#pragma once

#include "engine/text/FontEngine.h"

namespace engine {

/// Fonts without ink, whatever the file: Latin characters are half an em wide and all others a whole one.
class SilentFontEngine : public FontEngine {
public:
    std::unique_ptr<FontFace> open(const std::string&) override { return std::make_unique<Face>(); }

private:
    struct Face : FontFace {
        float advance(char32_t character) override { return character < 0x250 ? 0.5f : 1.0f; }
        GlyphBitmap rasterise(char32_t, int) override { return {}; }
    };
};

}  // namespace engine
