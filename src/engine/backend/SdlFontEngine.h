#pragma once

#include "engine/text/FontEngine.h"

namespace engine {

/// TrueType and OpenType fonts through SDL2_ttf. Of a collection it opens the first face. It needs no display.
class SdlFontEngine : public FontEngine {
public:
    SdlFontEngine();
    SdlFontEngine(const SdlFontEngine&) = delete;
    SdlFontEngine& operator=(const SdlFontEngine&) = delete;
    ~SdlFontEngine() override;

    std::unique_ptr<FontFace> open(const std::string& path) override;
};

}  // namespace engine
