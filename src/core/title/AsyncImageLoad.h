#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

/// Loads the game's sprite sheets in the background, one after another, so that every later screen finds its pictures.
/// A sheet that can't be loaded is reported and passed over.
class AsyncImageLoad : public Creatable<AsyncImageLoad, Layer> {
public:
    using Listener = std::function<void(Object* preloader)>;

    /// The sheets' names without extension, in the order of loading. The title's own sheet is not among them.
    static std::vector<std::string> sheetNames();

    /// Lets the decoding begin while the splash is still showing.
    static void expectLoad();

    /// Replaces the listener, which is called once, after the last sheet.
    void addEndEventListener(Listener listener) { endListener_ = std::move(listener); }
    void startLoad();

private:
    void initLoadTexture();
    void loadNext();
    void loadTextureAsync();
    void didLoadTexture(Texture* texture);
    void loadEnd();

    std::vector<std::string> sheets_;
    int index_ = -1;
    Listener endListener_;
};

}  // namespace zivrel
