#include "engine/backend/SdlImageDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {

SdlImageDecoder::SdlImageDecoder() {
    // Loading the codec is the one step that is not safe on two threads at once.
    IMG_Init(IMG_INIT_PNG);
}

std::optional<Image> SdlImageDecoder::decode(std::string_view png) const {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"),
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    const auto* first = static_cast<const Color*>(surface->pixels);
    Image image{surface->w, surface->h, {first, first + surface->w * surface->h}};
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.premultiplied();
    }
    return image;
}

}  // namespace engine
