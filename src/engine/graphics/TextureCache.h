#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/graphics/Texture.h"

namespace engine {

class Worker;

/// The textures of PNG assets, by file name. Where frames are shown, the loader thread starts to decode a picture as
/// soon as it is added, so that the next page of a list or the scene behind a fade is ready when it is drawn.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Null, and reported, when the file is missing or is no PNG. A new picture takes the place of those that nothing
    /// uses any more.
    Texture* addImage(const std::string& file, Mipmaps mipmaps = Mipmaps::No);

    /// Decodes a sheet's picture on the loader thread. `done` runs in a later frame with what `addImage` gives.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> done, Mipmaps mipmaps = Mipmaps::Yes);

    /// Gives a head start to a later `addImageAsync` of that file; until then it outlasts `removeAllTextures`.
    void expectImageAsync(const std::string& file, Mipmaps mipmaps);

    /// Textures that are still in use live on through their users.
    void removeAllTextures();

    /// The chequered picture that stands in for a missing one.
    Texture* placeholder() const { return placeholder_; }

private:
    void dropUnused();

    std::map<std::string, Ref<Texture>> textures_;
    std::set<std::string> expected_;
    Ref<Texture> placeholder_;
    std::unique_ptr<Worker> loader_;
};

TextureCache& textureCache();

}  // namespace engine
