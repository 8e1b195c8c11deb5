/*
 * Keeps an on/off state on top of one button. Taps and forced changes both go through setOnOff, so
 * look and listener follow each flip; until createButton has run, a flip does nothing.
 */
#include "toolkit/QJToggleButton.h"

#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

constexpr int kTagButton = 10;
constexpr int kZButton = 1;

}  // namespace

void QJToggleButton::createButton(Vec2 position, PictureSource source, const std::string& normal,
                                  const std::string& pressed, const std::string& disabled) {
    // Otherwise a second call would leave the old button beneath the new one.
    removeChildByTag(kTagButton);
    button_ = addChild(QJUI::createButton(position, source, normal, pressed, disabled), kZButton, kTagButton);
    button_->addTouchEventListener([this](Widget*, TouchEventType type) { buttonTapped(type); });
}

void QJToggleButton::buttonTapped(TouchEventType type) {
    if (type == TouchEventType::Ended) setOnOff();
}

void QJToggleButton::setOnOff() {
    if (!button_) return;
    on_ = !on_;
    button_->setBright(on_);
    button_->setHighlighted(on_);
    if (listener_) listener_(this, on_);
}

void QJToggleButton::setForceOnOff(bool on) {
    if (on != on_) setOnOff();
}

}  // namespace zivrel
