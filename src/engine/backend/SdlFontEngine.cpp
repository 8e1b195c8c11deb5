#include "engine/backend/SdlFontEngine.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "engine/backend/CHandle.h"

namespace engine {
namespace {

/// Advances come in whole pixels, so they are measured on a font this large.
constexpr int kMeasuringSize = 1000;

using FontHandle = CHandle<TTF_Font, TTF_CloseFont>;
using SurfaceHandle = CHandle<SDL_Surface, SDL_FreeSurface>;

/// A file read with `pread`. Through the standard library, every glyph drawn cost a seek that emptied its buffer,
/// and a read that filled it again; a page of new text took long enough to miss a frame. Mapping the file would
/// cost memory for each part read.
struct FileAt {
    int descriptor;
    Sint64 size;
    Sint64 offset = 0;
};

FileAt& fileOf(SDL_RWops* stream) {
    return *static_cast<FileAt*>(stream->hidden.unknown.data1);
}

SDL_RWops* openForReading(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    SDL_RWops* stream = descriptor >= 0 && ::fstat(descriptor, &status) == 0 ? SDL_AllocRW() : nullptr;
    if (!stream) {
        if (descriptor >= 0) ::close(descriptor);
        return nullptr;
    }
    stream->hidden.unknown.data1 = std::make_unique<FileAt>(descriptor, status.st_size).release();
    stream->size = [](SDL_RWops* self) { return fileOf(self).size; };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        FileAt& file = fileOf(self);
        const Sint64 to = offset + (whence == RW_SEEK_CUR ? file.offset : whence == RW_SEEK_END ? file.size : 0);
        if (to < 0) return SDL_SetError("seek before the start");
        return file.offset = to;
    };
    stream->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) -> std::size_t {
        FileAt& file = fileOf(self);
        const ssize_t bytes = size == 0 ? 0 : ::pread(file.descriptor, into, size * count, file.offset);
        if (bytes <= 0) return 0;
        file.offset += bytes;
        return bytes / size;
    };
    stream->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream->close = [](SDL_RWops* self) {
        const std::unique_ptr<FileAt> file(&fileOf(self));
        ::close(file->descriptor);
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

FontHandle openFont(const std::string& path) {
    SDL_RWops* file = openForReading(path);
    FontHandle font(file ? TTF_OpenFontRW(file, 1, kMeasuringSize) : nullptr);
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// The inked part of a rendered line, whose pen stands at `pen`.
GlyphBitmap cutOutInk(const SDL_Surface& line, SDL_Point pen) {
    const auto alphaAt = [&](int x, int y) {
        const auto* pixels = static_cast<const Uint32*>(line.pixels);
        return static_cast<std::uint8_t>(pixels[y * line.pitch / sizeof(Uint32) + x] >> line.format->Ashift);
    };
    int left = line.w, right = 0, top = line.h, bottom = 0;
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};

    GlyphBitmap glyph{right - left, bottom - top, left - pen.x, pen.y - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) glyph.coverage.push_back(alphaAt(x, y));
    }
    return glyph;
}

class SdlFontFace : public FontFace {
public:
    explicit SdlFontFace(FontHandle font) : font_(std::move(font)) {}

    float advance(char32_t character) override {
        int pixels = 0;
        if (resize(kMeasuringSize)) {
            TTF_GlyphMetrics32(font_.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        }
        return static_cast<float>(pixels) / kMeasuringSize;
    }

    GlyphBitmap rasterise(char32_t character, int pixelsPerEm) override {
        int left = 0, top = 0;
        if (!resize(pixelsPerEm)) return {};
        TTF_GlyphMetrics32(font_.get(), character, &left, nullptr, nullptr, &top, nullptr);
        const SurfaceHandle line(TTF_RenderGlyph32_Blended(font_.get(), character, {255, 255, 255, 255}));
        // The library moves the pen to make room for ink to its left or above the ascent.
        return line ? cutOutInk(*line, {std::max(0, -left), std::max(top, TTF_FontAscent(font_.get()))})
                    : GlyphBitmap();
    }

private:
    bool resize(int pixelsPerEm) {
        if (pixelsPerEm != size_) size_ = TTF_SetFontSize(font_.get(), pixelsPerEm) == 0 ? pixelsPerEm : 0;
        return size_ != 0;
    }

    FontHandle font_;
    int size_ = kMeasuringSize;
};

}  // namespace

SdlFontEngine::SdlFontEngine() {
    TTF_Init();
}

SdlFontEngine::~SdlFontEngine() {
    TTF_Quit();
}

std::unique_ptr<FontFace> SdlFontEngine::open(const std::string& path) {
    FontHandle font = openFont(path);
    return font ? std::make_unique<SdlFontFace>(std::move(font)) : nullptr;
}

}  // namespace engine
