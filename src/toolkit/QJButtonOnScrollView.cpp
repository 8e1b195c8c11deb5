#include "toolkit/QJButtonOnScrollView.h"

#include <cmath>

#include "engine/input/TouchDispatcher.h"

namespace zivrel {

bool QJButtonOnScrollView::init() {
    setSwallowTouches(false);
    return Button::init();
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
