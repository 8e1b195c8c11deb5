#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/DragView.h"

namespace engine {

/// Pages of the view's size, side by side unless made vertical, that the finger drags and that settle on one page.
/// Pages out of sight are hidden.
class PageView : public Creatable<PageView, DragView> {
public:
    enum class TouchDirection { Left, Right, Up, Down };

    PageView();

    void setContentSize(Size size) override;
    void setDirection(Direction direction) override;

    void addPage(Layout* page);
    int getPageCount() const { return static_cast<int>(pages_.size()); }

    /// Counted from 0; null when there is no such page.
    Layout* getPage(int index) const { return hasPage(index) ? pages_[index].get() : nullptr; }

    /// The page that is shown, or on whose way the view is.
    int getCurrentPageIndex() const { return current_; }

    /// Shows the page at once and reports no turn. Like `scrollToPage`, it ignores a page that does not exist.
    void setCurrentPageIndex(int index);
    void scrollToPage(int index);

    /// The drag distance at which a page turns; half a page unless set.
    void setCustomScrollThreshold(float distance) { threshold_ = distance; }

    /// Replaces the listener that hears when the view has settled on another page.
    void addEventListener(std::function<void()> onTurn) { onTurn_ = std::move(onTurn); }

protected:
    /// One step of a drag; false when the pages did not move.
    virtual bool scrollPages(Vec2 offset);

    /// Which way the last step of a drag went.
    TouchDirection getTouchMoveDirection() const { return touchMoveDirection_; }
    void setTouchMoveDirection(TouchDirection direction) { touchMoveDirection_ = direction; }

private:
    bool moveInnerTo(Vec2 position) override;
    void onDrag(Vec2 step) override;
    void onDragEnded(Vec2 travel, Vec2 velocity) override;
    bool hasPage(int index) const { return index >= 0 && index < getPageCount(); }
    void arrangePages();
    void settle();

    std::vector<Ref<Layout>> pages_;
    int current_ = 0;
    int settled_ = 0;
    std::optional<float> threshold_;
    std::function<void()> onTurn_;
    TouchDirection touchMoveDirection_ = TouchDirection::Left;
    Action slide_;
};

}  // namespace engine
