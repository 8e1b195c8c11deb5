/*
 * Joins two independent signals, the end of the splash time and setStart, into one request for the
 * title menu. Whichever comes second finds the other's flag set and calls showStart.
 */
#include "core/title/TitleLayer.h"

#include "core/InitScene.h"
#include "core/TransScenes.h"
#include "core/title/SplashLayer.h"
#include "engine/graphics/Texture.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr float TIME_SPLASH = 1.0f;
constexpr int kPictureTag = 0;
constexpr int kPictureZ = 5;
constexpr char kSecondPicture[] = "bg_title01.png";

}  // namespace

void TitleLayer::init(Type type) {
    type_ = type;
    initSplash();
}

// This layer stays under the other scenes for the whole run, unseen.
void TitleLayer::onExit() {
    if (auto* picture = getChildByTag<Sprite>(kPictureTag)) picture->getSpriteFrame()->texture()->unload();
}

void TitleLayer::initSplash() {
    addChild(SplashLayer::createTitlePicture(), kPictureZ, kPictureTag);
    scheduleOnce(&TitleLayer::endSplash, TIME_SPLASH);
}

void TitleLayer::endSplash() {
    logDebug("TitleLayer::endSplash");
    // Comes before the check of loadingFinished_, so the second picture appears even while loading
    // still goes on.
    if (type_ == Type::Changing) setTitleBack();
    splashFinished_ = true;
    if (!loadingFinished_) return;
    logDebug("TitleLayer::[スプラッシュ終わり、ローディングが終了してるのでスタート");
    showStart();
}

void TitleLayer::setStart() {
    logDebug("TitleLayer::setStart");
    loadingFinished_ = true;
    if (!splashFinished_) return;
    logDebug("TitleLayer::[ローディング終わり、スプラッシュが終了してるのでスタート");
    showStart();
}

void TitleLayer::setTitleBack() {
    if (auto* picture = getChildByTag<Sprite>(kPictureTag)) {
        // The existing sprite takes the new picture; without one, a back layer is set up under the
        // same tag.
        QJUtil::replaceSprite(picture, kSecondPicture);
    } else {
        setBackLayer(kSecondPicture, kPictureTag, 0, false, false, 0);
    }
}

void TitleLayer::showStart() {
    logDebug("TitleLayer::showStart");
    // The exchange returns the old value, so the first call gets false and goes on, while a
    // repeated setStart gets true and does nothing.
    if (!std::exchange(started_, true)) transSene();
}

void TitleLayer::transSene() {
    gts()->initTitleMenuScene();
}

}  // namespace zivrel
