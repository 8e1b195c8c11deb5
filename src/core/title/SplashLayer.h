#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// The very first screen: the title picture, until the root scene takes over in the next frame.
class SplashLayer : public Creatable<SplashLayer, Layer> {
public:
    /// The title picture, centred and as high as the screen. The title layer shows the same, so the hand-over is not
    /// seen.
    static Sprite* createTitlePicture();

    bool init() override;

protected:
    void onEnterTransitionDidFinish() override { endSplash(); }

private:
    void initSplash();
    void endSplash();
};

}  // namespace zivrel
