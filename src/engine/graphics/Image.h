#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// Pixels in memory, top row first, with premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    static Image filled(int width, int height, Color color) {
        return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height, color)};
    }

    bool isOpaque() const {
        return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    }

    /// The pixel at (x, y) counted from the bottom left, as on the screen; clear outside the image.
    Color at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        return pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
    }
};

/// Turns a PNG file's bytes into pixels. Called on the main thread and on the loader thread.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual std::optional<Image> decode(std::string_view png) const = 0;
};

}  // namespace engine
