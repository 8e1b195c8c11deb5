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
    const Surface surface(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"),
                          SDL_FreeSurface);
    if (!surface) return std::nullopt;

    // Whatever the file's format, one blit converts it straight into the image.
    Image image = Image::filled(surface->w, surface->h, {0, 0, 0, 0});
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                            image.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
                         SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;

    for (Color& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.premultiplied();
    }
    return image;
}

}  // namespace engine
