/*
 * Keeps a value against a capacity taken from battleCharm() at init, and shows it as a bar cropped
 * to the filled share. Init depends on its order: the bar is a child of the frame, and the first
 * drawing needs the capacity. upGauge caps the value at the capacity, downGauge stops it at 0, and
 * both redraw through setGauge.
 */
#include "battle/BattleLoveBar.h"

#include <algorithm>

#include "battle/BattleShared.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum { kTagFrame = 0, kTagGauge = 1 };
enum { kZGauge = 1, kZFrame = 100 };

constexpr float kFrameY = 910;
constexpr float kRim = 4;
constexpr float kInnerWidth = 552;
constexpr float kCapacityPerCharm = 5;

}  // namespace

bool BattleLoveBar::init() {
    if (!Layer::init()) return false;
    initProgressBar();
    initGauge();
    initGaugeParam();
    setGauge();
    return true;
}

void BattleLoveBar::initProgressBar() {
    frame_ = addChild(QJUI::createSprite("bar_love_flame.png", fromBottomCenter({0, kFrameY})), kZFrame, kTagFrame);
}

void BattleLoveBar::initGauge() {
    gauge_ = frame_->addChild(QJUI::createSprite("bar_love_gauge.png", {}, anchor::kBottomLeft), kZGauge, kTagGauge);
}

void BattleLoveBar::initGaugeParam() {
    const int charm = battleCharm();
    logDebug("[バトルパラメータ]ルボ女子力：{}", charm);
    gaugeMax_ = static_cast<float>(charm) * kCapacityPerCharm;
    gaugeValue_ = 0;
}

// A charm of 800 gives a capacity of 4000; at a value of 1000 a quarter is filled and the bar is 4
// + 138 = 142 wide. A capacity of 0 counts as empty, which avoids dividing by zero.
void BattleLoveBar::setGauge() {
    const float filled = gaugeMax_ > 0 ? gaugeValue_ / gaugeMax_ : 0;
    const Size shown{kRim + kInnerWidth * filled, gauge_->getContentSize().height};
    const SpriteFrame* picture = gauge_->getSpriteFrame();
    gauge_->setSpriteFrame(SpriteFrame::create(picture->name(), picture->texture(), Rect::of(shown), Vec2(), shown));
}

void BattleLoveBar::upGauge(float amount) {
    gaugeValue_ = std::min(gaugeValue_ + amount, gaugeMax_);
    setGauge();
    if (gaugeValue_ >= gaugeMax_ && fullEventListener_) fullEventListener_();
}

void BattleLoveBar::downGauge(float amount) {
    gaugeValue_ = std::max(gaugeValue_ - amount, 0.0f);
    setGauge();
}

}  // namespace zivrel
