#pragma once

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// A button for scrolling lists: it lets the touch through, and gives up its press once the finger has travelled.
class QJButtonOnScrollView : public Creatable<QJButtonOnScrollView, Button> {
public:
    /// How far the finger may go, along either axis, and still click.
    static constexpr float kMaxTravel = 50;

    bool init() override;

    /// Ends the touch as cancelled for this button and whoever else follows it; a list goes on following the finger.
    void touchCancel(const Touch& touch);

protected:
    void onTouchMoved(const Touch& touch) override;

private:
    void initTouch();
};

}  // namespace zivrel
