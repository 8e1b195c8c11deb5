/*
 * Saves an image by way of an SDL surface that borrows its pixels without copying them.
 */
#include "engine/backend/PngWriter.h"

#include <SDL_image.h>

#include "engine/backend/CHandle.h"

namespace engine {

bool writePng(const std::string& path, const Image& image) {
    const CHandle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height, 32,
                                           image.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
    // A surface that couldn't be made counts as a failed write.
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
