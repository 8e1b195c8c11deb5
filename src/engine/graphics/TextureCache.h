#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

class Worker;

/// The textures of PNG assets, by file name.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Null, and reported, when the file is missing or is no PNG.
    Texture* addImage(const std::string& file, Mipmaps mipmaps = Mipmaps::No);

    /// Decodes a sheet's picture on the loader thread. `done` runs in a later frame with what `addImage` gives.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> done);

    /// Textures that are still in use live on through their users.
    void removeAllTextures() { textures_.clear(); }

    /// The chequered picture that stands in for a missing one.
    Texture* placeholder() const { return placeholder_; }

private:
    std::map<std::string, Ref<Texture>> textures_;
    Ref<Texture> placeholder_;
    std::unique_ptr<Worker> loader_;
};

TextureCache& textureCache();

}  // namespace engine
