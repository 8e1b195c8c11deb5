#pragma once

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

class AsyncImageLoad;

/// The title menu. The game's sheets load behind its entrance; once they are there, a touch leaves for the map.
class TitleMenuLayer : public Creatable<TitleMenuLayer, QJBaseLayer> {
public:
    ~TitleMenuLayer() override;
    bool init() override;

protected:
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void initBackLayer();
    void startBackParticle();
    void stopBackParticle();

    void showTitleLogo();
    void showPhoto();
    void bounceIn(const std::string& picture, float fromY, int z);
    void startCharaAction();
    void showMenu();

    void showLoading();
    void startLoadTexture();
    void endLoadTexture();
    void showTapGuide();
    void addAtBottom(const std::string& picture, int z, int tag);

    void transSene();
    void hideTapGuide();
    void hideMenu();
    void hideChara();

    Ref<AsyncImageLoad> preloader_;
    bool texturesLoaded_ = false;
    bool touchToStart_ = false;
};

}  // namespace zivrel
