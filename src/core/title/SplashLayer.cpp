/*
 * Shows the title picture until the scene has finished entering, then asks TransScenes for the
 * root scene.
 */
#include "core/title/SplashLayer.h"

#include "core/TransScenes.h"

namespace zivrel {
namespace {

constexpr int kPictureTag = 10;
constexpr int kPictureZ = 1;

}  // namespace

Sprite* SplashLayer::createTitlePicture() {
    Sprite* picture = Sprite::create("title-tall.png", PictureSource::File);
    // Only the height is fitted; the width follows the picture's proportions, so the sides may
    // overhang the screen or fall short of it.
    picture->setScale(visibleSize().height / picture->getContentSize().height);
    picture->setAnchorPoint(anchor::kBottom);
    picture->setPosition(visibleSize().width / 2, 0);
    return picture;
}

bool SplashLayer::init() {
    initSplash();
    return true;
}

void SplashLayer::initSplash() {
    addChild(createTitlePicture(), kPictureZ, kPictureTag);
}

void SplashLayer::endSplash() {
    logDebug("SplashLayer::endSplash");
    TransScenes::toInitScene();
}

}  // namespace zivrel
