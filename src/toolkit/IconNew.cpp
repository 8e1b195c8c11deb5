/*
 * Puts a badge sprite on a layer and keeps it hopping until stopped. Position and scale are stored
 * first, because creating the sprite and animating it both read them.
 */
#include "toolkit/IconNew.h"

#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

constexpr int kTagIcon = 10;
constexpr int kZIcon = 1;
constexpr float kHopSeconds = 1.0f;
constexpr float kHopHeight = 20;
constexpr int kHops = 2;
constexpr float kRestSeconds = 0.5f;

}  // namespace

void IconNew::show(Vec2 position, float scale) {
    iconPosition_ = position;
    iconScale_ = scale;
    initIcon();
    startAnime();
}

void IconNew::initIcon() {
    icon_ = addChild(QJUI::createSprite("icon_new01.png", iconPosition_), kZIcon, kTagIcon);
    icon_->setScale(iconScale_);
}

void IconNew::startAnime() {
    if (!icon_) return;
    // The jump ends where it began. At scale 0.5 the hops are 10 high instead of 20.
    icon_->runAction(repeatForever(
        sequence(jumpTo(kHopSeconds, iconPosition_, kHopHeight * iconScale_, kHops), delay(kRestSeconds))));
}

void IconNew::stopAnime() {
    if (icon_) icon_->stopAllActions();
}

void IconNew::remove() {
    stopAnime();
    removeFromParent();
}

}  // namespace zivrel
