#pragma once

#include "engine/ui/DragView.h"

namespace engine {

/// A list that follows the finger, glides after a flick and stops at its ends. It is vertical at first, and shows a
/// scroll bar while it moves. Its content goes into `getInnerContainer()`.
class ScrollView : public Creatable<ScrollView, DragView> {
public:
    ScrollView();

    void setContentSize(Size size) override;

    /// The inner container is never smaller than the view. Setting either size scrolls back to the top left.
    Size getInnerContainerSize() const { return getInnerContainer()->getContentSize(); }
    void setInnerContainerSize(Size size);

    /// Stops at the ends of the content.
    void setInnerContainerPosition(Vec2 position);

    /// From 0, the left end, to 100.
    void jumpToPercentHorizontal(float percent);

protected:
    bool onTouchBegan(const Touch& touch) override;

private:
    void onDrag(Vec2 step) override { scrollBy(step); }
    void onDragEnded(Vec2 travel, Vec2 velocity) override;
    void glide(float seconds);
    bool scrollBy(Vec2 step);
    void flashBar();

    Size requestedInnerSize_;
    Vec2 velocity_;
    Node* bar_;
};

}  // namespace engine
