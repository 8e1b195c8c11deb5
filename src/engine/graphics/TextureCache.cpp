/*
 * Maps PNG file names to textures. `addImage` reads only the size from the file's header and
 * leaves the pixels to the source made by `pngSource`, which the loader thread runs ahead of time
 * when the renderer is live. Adding a new picture first drops those that only the cache still
 * holds, except the ones marked in `expected_`.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Worker.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kPlaceholderSide = 64;
constexpr std::uint32_t kMaxSide = 8192;

Image placeholderImage() {
    constexpr int kSquare = 16;
    Image image = Image::filled(kPlaceholderSide, kPlaceholderSide, {255, 0, 255});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Squares whose column and row add up to an odd number turn black: pixel (16, 0) is in
            // square 1 + 0 and does, pixel (16, 16) is in 1 + 1 and keeps the fill.
            if ((x / kSquare + y / kSquare) % 2) image.pixels[y * image.width + x] = color::kBlack;
        }
    }
    return image;
}

/// Width and height from a PNG file's first chunk.
std::optional<std::pair<int, int>> readPngSize(const std::string& path) {
    // The length is given because the text holds zero bytes, at which a conversion from a plain
    // literal would stop.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    const std::string header = readFile(path, kStart.size() + 8).bytes;
    if (header.size() < kStart.size() + 8 || !header.starts_with(kStart)) return std::nullopt;

    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t number = 0;
        // The bytes 0, 0, 1, 0 give 256. They are taken as unsigned, since a negative char would
        // set all the higher bits.
        for (const unsigned char byte : header.substr(at, 4)) number = number << 8 | byte;
        return number;
    };
    const std::uint32_t width = bigEndian(kStart.size());
    const std::uint32_t height = bigEndian(kStart.size() + 4);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return std::pair<int, int>(width, height);
}

Renderer& renderer() {
    return *Engine::current().backends().renderer;
}

/// Safe to call on the loader thread.
Texture::Source pngSource(std::string path) {
    // The decoder is fetched when the source is made and travels with it, so the loader thread
    // need not ask the engine for it.
    return [path = std::move(path), decoder = Engine::current().backends().imageDecoder] {
        if (!decoder) return placeholderImage();
        if (auto image = decoder->decode(readFile(path).bytes)) return std::move(*image);
        logError("malformed picture: {}", path);
        return placeholderImage();
    };
}

}  // namespace

TextureCache::TextureCache()
    : placeholder_(Texture::create(kPlaceholderSide, kPlaceholderSide, placeholderImage)),
      loader_(std::make_unique<Worker>(Engine::current().mailbox())) {}

// Defined here because the header only declares `Worker`, and `unique_ptr` needs the whole type to
// delete it.
TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& file, Mipmaps mipmaps) {
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second;

    const auto path = findAsset(file);
    if (!path) {
        reportMissingAsset(file);
        return nullptr;
    }
    const auto size = readPngSize(*path);
    if (!size) {
        logError("malformed picture: {}", *path);
        return nullptr;
    }
    // Comes after the checks, so a missing or malformed file pushes no other texture out.
    dropUnused();
    Texture* texture = textures_[file] = Texture::create(size->first, size->second, pngSource(*path), mipmaps);
    if (renderer().isLive()) loader_->run([fetch = texture->fetchAhead()](const std::stop_token&) { fetch(); }, [] {});
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> done, Mipmaps mipmaps) {
    expected_.erase(file);
    // The reference goes into the completion below, so `dropUnused` can't take the texture before
    // `done` has run.
    const Ref<Texture> texture = addImage(file, mipmaps);
    // The loader works in order, so by the end of this empty job the picture is decoded.
    loader_->run([](const std::stop_token&) {},
                 [texture, done = std::move(done)] {
                     // Uploading now spares the first draw that work.
                     if (texture && renderer().isLive()) texture->on(renderer());
                     done(texture);
                 });
}

void TextureCache::expectImageAsync(const std::string& file, Mipmaps mipmaps) {
    if (!renderer().isLive()) return;
    addImageAsync(
        file, [](Texture*) {}, mipmaps);
    // Marked after the call, because `addImageAsync` starts by removing the mark.
    expected_.insert(file);
}

void TextureCache::removeAllTextures() {
    std::erase_if(textures_, [this](const auto& entry) { return !expected_.contains(entry.first); });
}

void TextureCache::dropUnused() {
    std::erase_if(textures_, [this](const auto& entry) {
        const auto& [file, texture] = entry;
        if (!texture->hasSoleOwner() || expected_.contains(file)) return false;
        keepForFrame(texture);  // A caller may have been given it a moment ago.
        return true;
    });
}

TextureCache& textureCache() {
    return Engine::current().shared<TextureCache>();
}

}  // namespace engine
