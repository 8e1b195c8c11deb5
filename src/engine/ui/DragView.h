#pragma once

#include <deque>

#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine {

/// What scroll view and page view have in common: a clipping window, anchored at its bottom left, on an inner
/// container that the finger drags along one axis. A drag that starts on a button inside scrolls too, and a button
/// that swallowed the touch gives up its press.
class DragView : public Widget {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }

    /// The parent of all that scrolls. Children of the view itself stay where they are.
    Layout* getInnerContainer() const { return inner_; }

    /// Of its bottom left corner in the view, so never positive.
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }

protected:
    explicit DragView(Direction direction);

    /// Puts the inner container there, or as near as leaves no gap in the view. False when it did not move.
    virtual bool moveInnerTo(Vec2 position);

    /// The lowest position of the inner container; the highest is (0, 0).
    Vec2 innerLimit() const;

    /// The component along the view's direction.
    Vec2 alongAxis(Vec2 vector) const;

    // A drag, in the view's own coordinates and along its axis.

    virtual void onDrag(Vec2 step) = 0;

    /// The velocity is in points a second; zero when the finger had come to rest or the touch was cancelled.
    virtual void onDragEnded(Vec2 travel, Vec2 velocity) = 0;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Sample {
        double time;
        Vec2 travel;
    };

    void record(const Touch& touch);

    Direction direction_;
    Layout* inner_;
    bool dragging_ = false;
    Vec2 dragged_;
    std::deque<Sample> recent_;
};

}  // namespace engine
