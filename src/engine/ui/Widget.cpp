/*
 * Turns touches into press events for one callback. A press begins only where the widget takes
 * touches, its highlight follows the finger off and back on, and the place of the lift decides
 * between Ended and Canceled. The listener calls virtual handlers, so a subclass can replace or
 * extend this.
 */
#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget()
    : touchListener_(addTouchListener({
          .onBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
          .onMoved = [this](const Touch& touch) { onTouchMoved(touch); },
          .onEnded = [this](const Touch& touch) { onTouchEnded(touch); },
          .onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
      })) {
    setAnchorPoint(anchor::kCenter);
}

void Widget::onClick(std::function<void()> callback) {
    // Takes the widget's only callback slot, so an earlier listener no longer hears anything.
    addTouchEventListener([callback = std::move(callback)](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) callback();
    });
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) return false;
    pressed_ = highlighted_ = true;
    report(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    highlighted_ = takesTouchAt(touch.location);
    report(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    endPress(takesTouchAt(touch.location) ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(const Touch&) {
    endPress(TouchEventType::Canceled);
}

// Clears the highlight only when a press was under way, so one set through setHighlighted outlasts
// leaving the stage. No event is reported.
void Widget::onExit() {
    // Off stage it hears no end of the touch.
    if (std::exchange(pressed_, false)) highlighted_ = false;
}

void Widget::endPress(TouchEventType how) {
    pressed_ = highlighted_ = false;
    report(how);
}

void Widget::report(TouchEventType type) {
    // A copy, since the callback may replace itself.
    if (const TouchCallback callback = callback_) callback(this, type);
}

}  // namespace engine
