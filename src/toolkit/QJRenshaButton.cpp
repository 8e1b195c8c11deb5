/*
 * Turns one held touch into repeated listener calls through a scheduled method that also draws the
 * pressed look. Release, disabling and `forceStop` all end in the same reset. `setParam` must come
 * first, since without it the button is disabled and has no sprite to hit.
 */
#include "toolkit/QJRenshaButton.h"

#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr int kTagSprite = 10;
constexpr int kZSprite = 1;
constexpr float kRepeatSeconds = 0.15f;
constexpr float kPressedScale = 0.9f;

}  // namespace

void QJRenshaButton::setParam(const std::string& picture, Vec2 position) {
    sprite_ = addChild(QJUI::createSprite(picture, position), kZSprite, kTagSprite);
    enabled_ = true;
}

bool QJRenshaButton::isTap(Vec2 point) const {
    return sprite_ && QJUtil::getRectWithSprite(sprite_).contains(point);
}

bool QJRenshaButton::touchBegan(Vec2 point) {
    if (!enabled_ || !isTap(point)) return false;
    pressing_ = true;
    // Scheduled before the first call, so a listener that stops the button at once also ends the
    // repeat.
    schedule(&QJRenshaButton::tapButton, kRepeatSeconds);
    tapButton();
    return true;
}

void QJRenshaButton::tapButton() {
    if (!pressing_) return;
    logDebug("進化チェック-3[ボタンタップ処理]");
    replaceButtonColor(true);
    if (listener_) listener_(this);
}

void QJRenshaButton::touchEnd() {
    logDebug("[RenshaButton::touchEnd]");
    // A disabled button is already stopped, and another reset would turn its grey sprite white.
    if (enabled_) forceStop();
}

void QJRenshaButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Comes before the colouring below because the reset paints the sprite white.
    if (!enabled) forceStop();
    if (sprite_) sprite_->setColor(enabled ? color::kWhite : color::kGray);
}

void QJRenshaButton::forceStop() {
    pressing_ = false;
    replaceButtonColor(false);
    unschedule(&QJRenshaButton::tapButton);
}

void QJRenshaButton::replaceButtonColor(bool pressed) {
    if (!sprite_) return;
    sprite_->setColor(pressed ? color::kGray : color::kWhite);
    sprite_->setScale(pressed ? kPressedScale : 1);
}

}  // namespace zivrel
