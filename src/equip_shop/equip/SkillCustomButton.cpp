#include "equip_shop/equip/SkillCustomButton.h"

#include <cmath>

#include "engine/input/TouchDispatcher.h"

namespace zivrel {
namespace {

/// How far the finger may stray before its press becomes a drag or a scroll.
constexpr float kSlack = 50;

}  // namespace

bool SkillCustomButton::onTouchBegan(const Touch& touch) {
    isDragStarted_ = false;
    return Button::onTouchBegan(touch);
}

void SkillCustomButton::onTouchMoved(const Touch& touch) {
    Button::onTouchMoved(touch);
    if (!isDragStarted_ && touch.travel().y > kSlack) onTouchMovedVertical(touch);
    if (isCancelEnabled() && std::abs(touch.travel().x) > kSlack) touches().cancelPresses();
}

void SkillCustomButton::onTouchMovedVertical(const Touch& touch) {
    if (!dragListener_) return;
    isDragStarted_ = true;
    dragListener_(this, touch);
}

}  // namespace zivrel
