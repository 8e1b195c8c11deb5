/*
 * Lets a list scroll from a touch that lands on a button: the touch is not swallowed, and travel
 * beyond 50 on either axis drops the press, while exactly 50 still clicks.
 */
#include "toolkit/QJButtonOnScrollView.h"

#include <cmath>

#include "engine/input/TouchDispatcher.h"

namespace zivrel {

bool QJButtonOnScrollView::init() {
    if (!Button::init()) return false;
    initTouch();
    return true;
}

void QJButtonOnScrollView::initTouch() {
    setSwallowTouches(false);
}

void QJButtonOnScrollView::onTouchMoved(const Touch& touch) {
    Button::onTouchMoved(touch);
    if (std::abs(touch.travel().x) > kMaxTravel || std::abs(touch.travel().y) > kMaxTravel) touchCancel(touch);
}

void QJButtonOnScrollView::touchCancel(const Touch&) {
    setHighlighted(false);
    touches().cancelPresses();
}

}  // namespace zivrel
