#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// A button that fires at the press and then again and again while it is held. It has no touch listener: its owner
/// passes on the beginning and the end of each touch.
class QJRenshaButton : public Creatable<QJRenshaButton, Layer> {
public:
    using Listener = std::function<void(QJRenshaButton*)>;

    void setParam(const std::string& picture, Vec2 position);
    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }

    bool isTap(Vec2 point) const;

    /// True when the touch presses this button.
    bool touchBegan(Vec2 point);
    void touchEnd();

    void setEnabled(bool enabled);
    void forceStop();

private:
    void tapButton();
    void replaceButtonColor(bool pressed);

    bool enabled_ = false;
    bool pressing_ = false;
    Listener listener_;
    Sprite* sprite_ = nullptr;
};

}  // namespace zivrel
