#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// A button in a horizontal list that can be pulled out of it. A move upwards begins a drag; a move sideways before
/// that gives up the press, and only the list goes on following the finger. It lets its touches through.
class SkillCustomButton : public Creatable<SkillCustomButton, Button> {
public:
    using DragListener = std::function<void(Widget* sender, const Touch& touch)>;

    SkillCustomButton() { setSwallowTouches(false); }

    /// Called at most once in a touch.
    void addDragEventListener(DragListener listener) { dragListener_ = std::move(listener); }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    virtual void onTouchMovedVertical(const Touch& touch);

private:
    bool isCancelEnabled() const { return !isDragStarted_; }

    DragListener dragListener_;
    bool isDragStarted_ = false;
};

}  // namespace zivrel
